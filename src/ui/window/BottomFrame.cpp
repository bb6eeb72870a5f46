/*
 * Builds the blue frame under the list and every control in it, each placed from design
 * coordinates in twips. The constructor runs the three build steps and then sets the captions.
 * Only after that does it record the question and answer fonts that layoutTips and showTip shrink
 * from. Buttons get a bevelled style sheet, and labels show plain text on a transparent back.
 */
#include "ui/window/BottomFrame.h"

#include "ui/form/FormResize.h"
#include "ui/window/Art.h"
#include "ui/window/ChineseFont.h"

#include <QApplication>

namespace merovin {

namespace {

const QColor FrameBlue(48, 150, 252);
const QColor ButtonBlue(186, 220, 254);
const QColor Yellow(255, 255, 0);
const QColor Navy(0, 0, 128);

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The light top-left and dark bottom-right border colours draw a raised bevel, and they swap while
// pressed so the button looks sunken. Zero padding leaves the whole small face for the caption.
// Tab focus means a click does not take the focus.
QPushButton* button(QWidget& parent, const QColor& back) {
    auto* b = new QPushButton(&parent);
    b->setFocusPolicy(Qt::TabFocus);
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid; border-color: #ffffff "
                                    "#404040 #404040 #ffffff; padding: 0px; }"
                                    "QPushButton:pressed { border-color: #404040 #ffffff #ffffff #404040; }"
                                    "QPushButton:disabled { color: #808080; }")
                         .arg(back.name()));
    return b;
}

QPushButton* pictureButton(QWidget& parent, const QColor& back, const char* art, int pixels) {
    QPushButton* b = button(parent, back);
    // The icon is drawn at the same pixel size it is shown at, so it is not scaled a second time.
    b->setIcon(QIcon(artPixmap(art, QSize(pixels, pixels))));
    b->setIconSize(QSize(pixels, pixels));
    return b;
}

// A label whose text is plain (an ampersand stays an ampersand) on a transparent back.
QLabel* label(QWidget& parent, const char* caption, const QColor& fore, Qt::Alignment align = Qt::AlignLeft) {
    auto* l = new QLabel(text(caption), &parent);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align | Qt::AlignTop);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, fore);
    l->setPalette(p);
    return l;
}

// Read from the application palette at each call, so labels built later pick up the palette in
// force then.
QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

} // namespace

// Each value is divided separately with truncation: 8490 twips becomes 566 pixels and 1020 becomes
// 68.
void placeTwips(QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
}

BottomFrame::BottomFrame(QWidget& parent) : frame(new QFrame(&parent)) {
    frame->setFrameShape(QFrame::NoFrame);
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, FrameBlue);
    frame->setPalette(p);
    buildButtons();
    buildLabels();
    buildCounters();
    retranslate();
    // The fonts are read only after buildLabels has set them (the question is 9-point underlined
    // 宋体), because fitFont starts over from these design fonts each time.
    m_questionFont = TipQuestion->font();
    m_answerFont = TipAnswer->font();
}

void BottomFrame::buildButtons() {
    QWidget& f = *frame;
    // Index 1 is the right-hand "next" button and index 0 the left-hand "previous" one, matching
    // TipPanel's direction 1 and 0.
    TipChange[1] = button(f, ButtonBlue);
    placeTwips(*TipChange[1], 8490, 360, 1020, 240);
    TipChange[0] = button(f, ButtonBlue);
    placeTwips(*TipChange[0], 5040, 360, 1020, 240);

    FrameSlider = new QFrame(&f);
    FrameSlider->setFrameShape(QFrame::NoFrame);
    placeTwips(*FrameSlider, 75, 945, 4710, 240);
    SliderFore = new QLabel(FrameSlider);
    SliderFore->setAttribute(Qt::WA_TransparentForMouseEvents); // the frame takes the seek
    SliderFore->setPixmap(artPixmap("slider", QSize(613, 16)));
    // The slider picture is 613 pixels wide and begins 299 pixels left of the 314-pixel slider
    // frame, so only its right-hand part shows.
    placeTwips(*SliderFore, -4485, 0, 9195, 240);

    MusicPort = new QComboBox(&f);
    MusicPort->setEditable(false);
    placeTwips(*MusicPort, 5040, 30, 4470, 300);

    PlayNext = pictureButton(f, ButtonBlue, "next", 32);
    placeTwips(*PlayNext, 1950, 1260, 480, 480);
    PlayPause = pictureButton(f, ButtonBlue, "pause", 32);
    placeTwips(*PlayPause, 1470, 1260, 480, 480);
    PlayPlay = pictureButton(f, ButtonBlue, "play", 32);
    placeTwips(*PlayPlay, 990, 1260, 480, 480);
    PlayStop = pictureButton(f, ButtonBlue, "stop", 32);
    placeTwips(*PlayStop, 510, 1260, 480, 480);
    PlayPre = pictureButton(f, ButtonBlue, "previous", 32);
    placeTwips(*PlayPre, 30, 1260, 480, 480);
    // The search buttons take the inactive Mid colour instead of the frame's light blue.
    const QColor inactiveBorder = QApplication::palette().color(QPalette::Inactive, QPalette::Mid);
    SearchDown = pictureButton(f, inactiveBorder, "search-down", 16);
    placeTwips(*SearchDown, 4545, 120, 330, 330);
    SearchUp = pictureButton(f, inactiveBorder, "search-up", 16);
    placeTwips(*SearchUp, 2460, 120, 330, 330);
    SearchBox = new QLineEdit(&f);
    placeTwips(*SearchBox, 2820, 150, 1695, 270);
}

void BottomFrame::buildLabels() {
    QWidget& f = *frame;
    const QColor face = buttonFace();
    // Labels start empty; retranslate fills the fixed captions, and the rest are set by their
    // owners.
    MusicName = label(f, "", Navy, Qt::AlignHCenter);
    placeTwips(*MusicName, 1020, 630, 2280, 255);
    TipAnswer = label(f, "", QColor(64, 0, 0));
    TipAnswer->setWordWrap(true);
    placeTwips(*TipAnswer, 5040, 990, 4530, 735);
    TipQuestion = label(f, "", QColor(255, 255, 255));
    TipQuestion->setWordWrap(true);
    TipQuestion->setFont(songTi(9, false, true));
    placeTwips(*TipQuestion, 5040, 600, 4470, 390);
    DXVersion = label(f, "", Navy);
    placeTwips(*DXVersion, 3660, 1500, 1185, 240);
    DXLabel = label(f, "", Yellow, Qt::AlignRight);
    placeTwips(*DXLabel, 2460, 1500, 1200, 240);
    MusicTempoTip = label(f, "", Yellow, Qt::AlignRight);
    placeTwips(*MusicTempoTip, 3660, 1260, 540, 240);
    MusicSpeedTip = label(f, "", Yellow, Qt::AlignRight);
    placeTwips(*MusicSpeedTip, 2460, 1260, 540, 240);
    MusicTempo = label(f, "", face);
    placeTwips(*MusicTempo, 4200, 1260, 645, 240);
    MusicSpeed = label(f, "", face);
    placeTwips(*MusicSpeed, 3000, 1260, 645, 240);
    TipTip = label(f, "", QColor(255, 255, 128), Qt::AlignHCenter);
    TipTip->setFont(songTi(10.5, true));
    placeTwips(*TipTip, 6795, 360, 960, 240);
    TimeEnd = label(f, "0:00:00.000", face, Qt::AlignRight);
    // The end-time label is built but kept hidden and disabled.
    TimeEnd->setVisible(false);
    TimeEnd->setEnabled(false);
    placeTwips(*TimeEnd, 3900, 480, 990, 255);
    // Wide enough for the elapsed time beside the length: "0:01:05 / 0:03:20".
    TimePass = label(f, "0:00:00", face, Qt::AlignRight);
    placeTwips(*TimePass, 3300, 630, 1590, 255);
    TimeStar = label(f, "0:00:00", face); // the start of the bar, in the format of the time label
    placeTwips(*TimeStar, 30, 630, 990, 255);
}

void BottomFrame::buildCounters() {
    QWidget& f = *frame;
    // A counter is a right-aligned number on a filled button-face background, so it reads as a box
    // against the blue frame.
    const auto counter = [&](int left, int top) {
        QLabel* l = label(f, "0", QApplication::palette().color(QPalette::ButtonText), Qt::AlignRight);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, buttonFace());
        l->setPalette(p);
        placeTwips(*l, left, top, 600, 255);
        return l;
    };
    // A unit label is bold 9-point yellow text at a given width and alignment.
    const auto unit = [&](const char* caption, int left, int top, int width, Qt::Alignment align) {
        QLabel* l = label(f, caption, Yellow, align);
        l->setFont(songTi(9, true));
        placeTwips(*l, left, top, width, 255);
        return l;
    };
    // Top row: Tip1 caption, TipNow count, Tip3 unit; second row: Tip2 caption, TipTotal count,
    // Tip4 unit, as the captions in retranslate show.
    Tip4 = unit("", 1740, 315, 600, Qt::AlignLeft);
    Tip3 = unit("", 1740, 45, 600, Qt::AlignLeft);
    TipTotal = counter(1020, 300);
    Tip2 = unit("", 30, 315, 990, Qt::AlignRight);
    TipNow = counter(1020, 30);
    Tip1 = unit("", 30, 45, 990, Qt::AlignRight);
}

// Only fixed captions and tooltips are set here; counts, times, the song name and tip texts keep
// their values, so a language change loses nothing.
void BottomFrame::retranslate() {
    TipChange[1]->setText(tr("下一提示 >"));
    TipChange[0]->setText(tr("< 上一提示"));
    PlayNext->setToolTip(tr("播放下一首"));
    PlayPause->setToolTip(tr("暂停"));
    PlayPlay->setToolTip(tr("播放"));
    PlayStop->setToolTip(tr("停止"));
    PlayPre->setToolTip(tr("播放上一首"));
    SearchDown->setToolTip(tr("查找下一位置"));
    SearchUp->setToolTip(tr("查找上一位置"));
    SearchBox->setToolTip(tr("在此输入关键字查询"));
    DXLabel->setText(tr("DirectX版本："));
    MusicTempoTip->setText(tr("节拍："));
    MusicSpeedTip->setText(tr("速度："));
    TipTip->setText(tr("使用提示"));
    Tip4->setText(tr("个文件"));
    Tip3->setText(tr("个文件"));
    Tip2->setText(tr("列表总数："));
    Tip1->setText(tr("本次处理："));
}

} // namespace merovin
