#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace merovin {

// Places a control inside its frame from twips, 15 to the pixel.
void placeTwips(QWidget& widget, int left, int top, int width, int height);

// The player, counters, search box and tips under the list, each control at its design place.
struct BottomFrame {
    explicit BottomFrame(QWidget& parent);

    QFrame* frame;
    std::array<QPushButton*, 2> TipChange; // 0 "< 上一提示", 1 "下一提示 >"
    QFrame* FrameSlider;
    QLabel* SliderFore;
    QComboBox* MusicPort;
    QPushButton* PlayNext;
    QPushButton* PlayPause;
    QPushButton* PlayPlay;
    QPushButton* PlayStop;
    QPushButton* PlayPre;
    QPushButton* SearchDown;
    QPushButton* SearchUp;
    QLineEdit* SearchBox;
    QLabel* MusicName;
    QLabel* TipAnswer;
    QLabel* TipQuestion;
    QLabel* DXVersion;
    QLabel* DXLabel;
    QLabel* MusicTempoTip;
    QLabel* MusicSpeedTip;
    QLabel* MusicTempo;
    QLabel* MusicSpeed;
    QLabel* TipTip;
    QLabel* TimeEnd;
    QLabel* TimePass;
    QLabel* TimeStar;
    QLabel* Tip4;
    QLabel* Tip3;
    QLabel* TipTotal;
    QLabel* Tip2;
    QLabel* TipNow;
    QLabel* Tip1;

private:
    void buildButtons();
    void buildLabels();
    void buildCounters();
};

} // namespace merovin
