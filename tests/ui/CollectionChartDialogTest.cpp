/*
 * Tests the collection chart. renderChartSvg must write well-formed SVG whose labels come back
 * unchanged through XML escaping. The window's chart dialog must count the list as it stands,
 * custom codes included, and must not open while a long command runs. The dialog checks run from a
 * zero-delay timer inside the dialog's event loop, while the action's trigger is still waiting.
 */
#include "WindowFixture.h"

#include "report/CollectionChart.h"
#include "scan/ScanRecord.h"
#include "ui/window/CollectionChartDialog.h"

#include <QSvgRenderer>
#include <QTimer>
#include <QXmlStreamReader>

namespace merovin {
namespace {

using test::WindowTest;

// The texts of the SVG's <text> elements as an XML reader reads them; fails on any XML error.
QStringList chartTexts(const QByteArray& svg) {
    // readElementText resolves entities, so labels compare as they were written before escaping.
    QStringList texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("text"))
            texts << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

// Each bar yields two texts, its label and then its count, in bar order. The first label holds
// every XML special character.
TEST(CollectionChartSvgXml, IsWellFormedAndGivesBackEveryLabelAsWritten) {
    const std::string svg = renderChartSvg({{"<&\">'", 2, ChartBarKind::Code},
                                            {"夜曲 & 小夜曲", 0, ChartBarKind::Code},
                                            {"未测", 1, ChartBarKind::NotScanned}});
    const QByteArray bytes(svg.data(), static_cast<qsizetype>(svg.size()));
    EXPECT_EQ(chartTexts(bytes),
              (QStringList{QStringLiteral("<&\">'"), QStringLiteral("2"), QString::fromUtf8("夜曲 & 小夜曲"),
                           QStringLiteral("0"), QString::fromUtf8("未测"), QStringLiteral("1")}));
    EXPECT_TRUE(QSvgRenderer(bytes).isValid());
}

TEST_F(WindowTest, CollectionChartOpensOverTheListAsItStandsWithCustomCodes) {
    auto window = makeWindow();
    window->load();
    // An empty return means the custom code was accepted. Its name needs escaping in the SVG.
    ASSERT_EQ(window->form().codes.add("<&\">", "F0 0A 41 7F 42 12 40 00 7F 00 41 F7"), "");
    ListModel& list = window->form().model;
    ScanRecord song;
    song.CodeCount = 1;
    song.Found[2] = true; // gs
    song.CustomFound = {true};
    song.MusicSize = 100;
    song.FileSize = 120;
    list.writeScan(list.addRow("/m/a.mid"), song);
    ScanRecord unscanned;
    // CodeCount -1 marks a row as not scanned, and NotMidi below marks the text file. These two
    // rows give the 未测 and 非MIDI文件 bars.
    unscanned.CodeCount = -1;
    unscanned.CustomFound = {false};
    list.writeScan(list.addRow("/m/b.mid"), unscanned); // added without scanning
    ScanRecord text;
    text.CodeCount = 0;
    text.CustomFound = {false};
    text.FileSize = 5;
    text.NotMidi = true;
    list.writeScan(list.addRow("/m/c.mid"), text);

    QStringList texts;
    bool valid = false;
    QString total;
    QTimer::singleShot(0, [&] {
        CollectionChartDialog& dialog = *window->chartDialog();
        EXPECT_TRUE(dialog.isVisible());
        texts = chartTexts(dialog.svg());
        valid = dialog.renderer().isValid();
        total = dialog.total().text();
        dialog.accept();
    });
    window->action("CollectionChart")->trigger();
    EXPECT_EQ(window->chartDialog(), nullptr);
    EXPECT_TRUE(valid);
    EXPECT_EQ(total, QString::fromUtf8("列表中共 3 个文件。"));
    // 13 bars of two texts each. Texts 4 and 5 are the third bar, GS, with one file. Texts 20 to
    // 25 are the last three bars: the custom code, not scanned and not MIDI, each with one file.
    ASSERT_EQ(texts.size(), 2 * 13);
    EXPECT_EQ(texts.mid(4, 2), (QStringList{QStringLiteral("GS"), QStringLiteral("1")}));
    EXPECT_EQ(texts.mid(20, 6),
              (QStringList{QStringLiteral("<&\">"), QStringLiteral("1"), QString::fromUtf8("未测"), QStringLiteral("1"),
                           QString::fromUtf8("非MIDI文件"), QStringLiteral("1")}));
}

TEST_F(WindowTest, CollectionChartWaitsWhileALongCommandRuns) {
    auto window = makeWindow();
    window->load();
    // BeginWork marks the window busy, so triggering the action must not open the dialog.
    window->form().work.BeginWork();
    bool opened = false;
    // Tied to the window: when nothing opens, no event loop runs it and it goes with the window.
    QTimer::singleShot(0, window.get(), [&] {
        if (CollectionChartDialog* dialog = window->chartDialog()) {
            opened = true;
            dialog->reject();
        }
    });
    window->action("CollectionChart")->trigger();
    EXPECT_FALSE(opened);
    // Busy is cleared by hand, since no command ends the work begun above.
    window->form().work.Busy = false;
}

} // namespace
} // namespace merovin
