/*
 * Builds a real window through the shared fixture and checks how its bottom frame and list are
 * laid out: captions, tooltips and pixel places, the eighteen list columns, the tip buttons that
 * step through the tip table and wrap at both ends, and how the tip labels fit their text as the
 * window is resized. Each test makes its own window, so no state carries from one test to the
 * next.
 */
#include "WindowFixture.h"

#include "ui/form/TipTable.h"

#include <QTest>

namespace merovin {
namespace {

using test::WindowTest;

// Every caption is compared as a QString built from the UTF-8 bytes of the literal, so the Chinese
// text in this file must stay UTF-8 encoded.
QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

TEST_F(WindowTest, ControlsCarryTheirCaptionsTooltipsAndPlaces) {
    auto window = makeWindow();
    BottomFrame& b = window->bottom();
    // Each entry pairs a label with its expected text and its geometry in frame pixels, so one
    // loop checks all twelve labels.
    const struct {
        QWidget* widget;
        const char* caption;
        QRect place;
    } labels[] = {
        {b.Tip1, "本次处理：", {2, 3, 66, 17}},
        {b.Tip2, "列表总数：", {2, 21, 66, 17}},
        {b.Tip3, "个文件", {116, 3, 40, 17}},
        {b.Tip4, "个文件", {116, 21, 40, 17}},
        {b.TipNow, "0", {68, 2, 40, 17}},
        {b.TipTotal, "0", {68, 20, 40, 17}},
        {b.TimeStar, "0:00:00", {2, 42, 66, 17}},
        {b.TimePass, "0:00:00", {220, 42, 106, 17}},
        {b.DXLabel, "DirectX版本：", {164, 100, 80, 16}},
        {b.MusicSpeedTip, "速度：", {164, 84, 36, 16}},
        {b.MusicTempoTip, "节拍：", {244, 84, 36, 16}},
        {b.TipTip, "使用提示", {453, 24, 64, 16}},
    };
    for (const auto& l : labels) {
        // The cast is unchecked; every widget in the table must really be a QLabel, or text()
        // reads a wrong object.
        EXPECT_EQ(static_cast<QLabel*>(l.widget)->text(), utf8(l.caption));
        EXPECT_EQ(l.widget->geometry(), l.place) << l.caption;
    }
    EXPECT_EQ(b.TipChange[0]->text(), utf8("< 上一提示"));
    EXPECT_EQ(b.TipChange[1]->text(), utf8("下一提示 >"));
    EXPECT_EQ(b.PlayStop->toolTip(), utf8("停止"));
    EXPECT_EQ(b.PlayPlay->toolTip(), utf8("播放"));
    EXPECT_EQ(b.PlayPause->toolTip(), utf8("暂停"));
    EXPECT_EQ(b.PlayPre->toolTip(), utf8("播放上一首"));
    EXPECT_EQ(b.PlayNext->toolTip(), utf8("播放下一首"));
    EXPECT_EQ(b.SearchUp->toolTip(), utf8("查找上一位置"));
    EXPECT_EQ(b.SearchDown->toolTip(), utf8("查找下一位置"));
    EXPECT_EQ(b.SearchBox->text(), utf8("在此输入关键字查询"));
    EXPECT_EQ(b.PlayStop->geometry(), QRect(34, 84, 32, 32));
    EXPECT_EQ(b.MusicPort->geometry(), QRect(336, 2, 298, 20));
    // At rest the slider foreground sits 299 pixels left of its track, which is the position for
    // no time played.
    EXPECT_EQ(b.SliderFore->geometry(), QRect(-299, 0, 613, 16));
    // TimeEnd exists but stays hidden inside the frame until playback shows it.
    EXPECT_FALSE(b.TimeEnd->isVisibleTo(b.frame));
    EXPECT_EQ(window->windowTitle(), utf8("Merovin"));
    EXPECT_EQ(window->logo().pixmap().size(), QSize(640, 60));
    EXPECT_EQ(window->windowIcon().availableSizes().value(0), QSize(32, 32));
}

TEST_F(WindowTest, ListShowsEighteenCaptionsAtFortyFivePixels) {
    auto window = makeWindow();
    QAbstractItemModel& model = *window->table().model();
    ASSERT_EQ(model.columnCount(), 18);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), utf8("文件"));
    EXPECT_EQ(model.headerData(9, Qt::Horizontal).toString(), utf8("SC-88sng"));
    EXPECT_EQ(model.headerData(17, Qt::Horizontal).toString(), utf8("属性"));
    // Every column starts at the same width of 45 pixels, whatever its caption.
    for (int c = 0; c < 18; ++c)
        EXPECT_EQ(window->table().columnWidth(c), 45) << c;
    EXPECT_EQ(window->table().palette().color(QPalette::Base), QColor(186, 220, 254));
}

TEST_F(WindowTest, TipButtonsWrapAndTheLabelsShowTheTip) {
    auto window = makeWindow();
    // Starting at the first tip shows the wrap: Previous from index 0 goes to the last tip, index
    // 3, and Next from there returns to 0.
    window->form().tips.CurrentTip = 0;
    QTest::mouseClick(window->bottom().TipChange[0], Qt::LeftButton);
    EXPECT_EQ(window->form().tips.CurrentTip, 3);
    EXPECT_EQ(window->bottom().TipQuestion->text(), utf8("Q：《Merovin》的运行环境是什么？"));
    QTest::mouseClick(window->bottom().TipChange[1], Qt::LeftButton);
    EXPECT_EQ(window->form().tips.CurrentTip, 0);
    EXPECT_TRUE(window->bottom().TipAnswer->text().startsWith(utf8("A：　　因为《Merovin》")));
    EXPECT_EQ(window->bottom().TipAnswer->textFormat(), Qt::PlainText);
    EXPECT_TRUE(window->tipTimer().isActive());
    // The tip timer keeps running with a 65535 ms interval, so tips also change on their own.
    EXPECT_EQ(window->tipTimer().interval(), 65535);
}

// Whether the label's own font lays its whole text out inside it, wrapped as the label wraps.
bool showsWhole(const QLabel& label) {
    // The room has the label's width but unbounded height, so the measured height is what the
    // wrapped text needs; the text fits when that is no taller than the label.
    const QRect room(0, 0, label.width(), QWIDGETSIZE_MAX);
    return QFontMetrics(label.font()).boundingRect(room, Qt::TextWordWrap, label.text()).height() <= label.height();
}

TEST_F(WindowTest, EveryTipShowsWholeAndThePanelGrowsWithTheWindow) {
    auto window = makeWindow();
    window->show();
    // 300 by 200 is the narrow case, where long answers must shrink their font to fit.
    window->resize(300, 200);
    // Events are processed so the resize reaches the frame's layout before any geometry is read.
    QCoreApplication::processEvents();
    BottomFrame& b = window->bottom();
    EXPECT_EQ(b.TipAnswer->geometry().right(), b.frame->width() - 3);
    const double designPoints = b.TipAnswer->font().pointSizeF();
    int smaller = 0;
    for (std::size_t i = 0; i < TipTable.size(); ++i) {
        QTest::mouseClick(b.TipChange[1], Qt::LeftButton);
        // Clicking Next once per table entry visits every tip, and the trace names the tip when a
        // check fails.
        SCOPED_TRACE(window->form().tips.CurrentTip);
        EXPECT_TRUE(showsWhole(*b.TipQuestion));
        EXPECT_TRUE(showsWhole(*b.TipAnswer));
        EXPECT_GE(b.TipAnswer->font().pointSizeF(), 6.0);
        smaller += b.TipAnswer->font().pointSizeF() < designPoints ? 1 : 0;
    }
    // At least one tip must have used a smaller font than the design size, so the shrinking path
    // is exercised.
    EXPECT_GE(smaller, 1) << "the longest answer needs a smaller size at the smallest width";

    window->resize(1000, 600);
    QCoreApplication::processEvents();
    const int frameWidth = b.frame->width();
    EXPECT_EQ(b.TipAnswer->geometry().right(), frameWidth - 3);
    EXPECT_EQ(b.TipChange[1]->geometry().right(), frameWidth - 7);
    // right() + 1 is the first pixel after the left button, so the tip caption must be centred on
    // the gap between the two buttons; the integer halvings must land on the same pixel.
    EXPECT_EQ(b.TipTip->x() + b.TipTip->width() / 2,
              (b.TipChange[0]->geometry().right() + 1 + b.TipChange[1]->x()) / 2);
    for (std::size_t i = 0; i < TipTable.size(); ++i) {
        QTest::mouseClick(b.TipChange[1], Qt::LeftButton);
        SCOPED_TRACE(window->form().tips.CurrentTip);
        EXPECT_TRUE(showsWhole(*b.TipAnswer));
        EXPECT_EQ(b.TipAnswer->font().pointSizeF(), designPoints) << "a wide panel needs no smaller size";
    }
}

} // namespace
} // namespace merovin
