#include "ui/window/BottomFrame.h"

#include "ui/form/FormResize.h"

#include <QFontMetrics>

#include <algorithm>

namespace merovin {

namespace {

// Design places in the 9600-twip frame: the answer spans the panel; the question and the right button
// end a little before it.
constexpr int TipsLeft = 5040 / TwipsPerPixel;
constexpr int AnswerDesignWidth = 4530 / TwipsPerPixel;
constexpr int TipsRightMargin = (9600 - 5040 - 4530) / TwipsPerPixel;
constexpr int QuestionShorterBy = (4530 - 4470) / TwipsPerPixel;
constexpr int ButtonShorterBy = (4530 + 5040 - 8490 - 1020) / TwipsPerPixel;
constexpr double SmallestPoints = 6.0;

bool fits(const QLabel& label, const QFont& font) {
    const QRect room(0, 0, label.width(), QWIDGETSIZE_MAX);
    return QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, label.text()).height() <= label.height();
}

// The design font, or the largest smaller size in half points at which the label's text fits.
void fitFont(QLabel& label, const QFont& design) {
    QFont font = design;
    while (!fits(label, font) && font.pointSizeF() - 0.5 >= SmallestPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label.setFont(font);
}

} // namespace

void BottomFrame::layoutTips(int frameWidth) {
    const int answerWidth = std::max(AnswerDesignWidth, frameWidth - TipsLeft - TipsRightMargin);
    TipAnswer->resize(answerWidth, TipAnswer->height());
    TipQuestion->resize(answerWidth - QuestionShorterBy, TipQuestion->height());
    const int right = TipsLeft + answerWidth - ButtonShorterBy;
    TipChange[1]->move(right - TipChange[1]->width(), TipChange[1]->y());
    const int between = (TipChange[0]->geometry().right() + 1 + TipChange[1]->x()) / 2;
    TipTip->move(between - TipTip->width() / 2, TipTip->y());
    fitFont(*TipQuestion, m_questionFont);
    fitFont(*TipAnswer, m_answerFont);
}

void BottomFrame::showTip(const QString& question, const QString& answer) {
    if (TipQuestion->text() == question && TipAnswer->text() == answer)
        return;
    TipQuestion->setText(question);
    TipAnswer->setText(answer);
    fitFont(*TipQuestion, m_questionFont);
    fitFont(*TipAnswer, m_answerFont);
}

} // namespace merovin
