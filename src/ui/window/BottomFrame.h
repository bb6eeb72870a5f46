#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace merovin {

// Places a control inside its frame from twips, 15 to the pixel.
void placeTwips(QWidget& widget, int left, int top, int width, int height);

// The player, counters, search box and tips under the list, each control at its design place; the
// tips panel alone spans what the window's width gives it.
struct BottomFrame {
    Q_DECLARE_TR_FUNCTIONS(BottomFrame)

public:
    explicit BottomFrame(QWidget& parent);

    // Sets every caption and tooltip in the language now chosen.
    void retranslate();

    // Stretches the tips panel to the right edge of a frame this wide (never below its design width).
    void layoutTips(int frameWidth);
    // Shows a tip whole: a text that needs more lines than its label holds is set smaller.
    void showTip(const QString& question, const QString& answer);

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
    QFont m_questionFont;
    QFont m_answerFont;

    void buildButtons();
    void buildLabels();
    void buildCounters();
};

} // namespace merovin
