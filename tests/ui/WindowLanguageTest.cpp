/*
 * Tests the main window's language switch. Each test builds a window, triggers a language action
 * and checks that menus, actions, tooltips, table headers and messages now read in that language.
 * Most tests then close the window and read the settings file to see that the choice was written.
 * The WindowLanguage fixture points the data folder at the program folder so the compiled
 * translation is found. One test points it at the home folder instead, to show what happens when
 * no translation is there.
 */
#include "WindowFixture.h"

#include "platform/settings/SettingsLocation.h"
#include "player/SoundFontChoice.h"

#include <QMenuBar>

namespace merovin {
namespace {

using test::WindowTest;

class WindowLanguage : public WindowTest {
protected:
    // The compiled translation lies beside the test program, as beside the program in the build folder.
    void SetUp() override {
        WindowTest::SetUp();
        dataFolder = programFolder();
    }
    // Builds the window from the fixture's engine, renderer, dialogs, clock, home and settings
    // path, with a callback that accepts every string and a function that always returns 0.5. The
    // chosen language is passed last, so the window starts in it instead of in the default that
    // makeWindow uses.
    std::unique_ptr<MainWindow> makeWindowIn(i18n::Language language) {
        return std::make_unique<MainWindow>(WindowServices{engine,
                                                           renderer,
                                                           dialogs,
                                                           clock,
                                                           home.path(),
                                                           settingsPath(),
                                                           [](const std::string&) { return true; },
                                                           [] { return 0.5; },
                                                           dataFolder,
                                                           {},
                                                           language});
    }
    // Collects the menu bar's top-level captions in order, so the whole bar can be compared with
    // one split string.
    static QStringList menuTitles(MainWindow& window) {
        QStringList titles;
        for (const QAction* action : window.menuBar()->actions())
            titles << action->text();
        return titles;
    }
    // Reads the horizontal header caption of a 0-based column from the table's model.
    static QString header(MainWindow& window, int column) {
        return window.table().model()->headerData(column, Qt::Horizontal).toString();
    }
};

// The fixture's window starts in Chinese. One trigger of the English action must move the
// exclusive check and retranslate, in place, the menus, a nested submenu, the bottom-bar widgets,
// the headers and the search box text.
TEST_F(WindowLanguage, SwitchingRetranslatesTheOpenWindowAndIsKept) {
    auto window = makeWindow();
    EXPECT_TRUE(window->languageAction(i18n::Language::Chinese)->isChecked());
    EXPECT_EQ(menuTitles(*window), QString::fromUtf8("文件 编辑 播放 关于").split(QLatin1Char(' ')));

    window->languageAction(i18n::Language::English)->trigger();
    EXPECT_TRUE(window->languageAction(i18n::Language::English)->isChecked());
    EXPECT_FALSE(window->languageAction(i18n::Language::Chinese)->isChecked());
    EXPECT_EQ(menuTitles(*window), QStringList({QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("Play"),
                                                QStringLiteral("About")}));
    EXPECT_EQ(window->action("ScanAll")->text(), QStringLiteral("Scan All"));
    EXPECT_EQ(window->popMenu().title(), QStringLiteral("Pop-up Menu"));
    // A submenu's title and its entries, and the choice in it untouched.
    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("TitleEncoding"))->title(), QStringLiteral("Title Encoding"));
    EXPECT_EQ(window->action("TitleEncodingAuto")->text(), QStringLiteral("Detect automatically"));
    // The GBK choice was already checked and must stay checked, because retranslating changes
    // texts only and not states.
    EXPECT_TRUE(window->action("TitleEncodingGbk")->isChecked());
    EXPECT_EQ(window->bottom().PlayStop->toolTip(), QStringLiteral("Stop"));
    EXPECT_EQ(window->bottom().TipChange[1]->text(), QStringLiteral("Next >"));
    EXPECT_EQ(header(*window, 0), QStringLiteral("File"));
    EXPECT_EQ(header(*window, 4), QStringLiteral("GM"));
    EXPECT_EQ(window->bottom().SearchBox->text(), QStringLiteral("Type a keyword to search"));

    // A message of the plain code, looked up when it is shown.
    window->form().commands.search.text = "nothing matches this";
    // The search text is set straight on the form so that nothing can match. The click then yields
    // the not-found message, which must come out in English because it is looked up when shown
    // rather than when the window was built.
    window->bottom().SearchDown->click();
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0], "No match found.");

    window->close();
    // Close writes the settings. The key is searched together with its surrounding newlines, so
    // only a whole Language line with the value en matches.
    EXPECT_NE(test::readBytes(settingsPath()).find("\nLanguage=en\n"), std::string::npos);
}

// The reverse direction: a window started in English must restore every Chinese caption, including
// submenu entries, tooltips, headers and the search box text.
TEST_F(WindowLanguage, BackToChineseRestoresEveryCaption) {
    auto window = makeWindowIn(i18n::Language::English);
    EXPECT_TRUE(window->languageAction(i18n::Language::English)->isChecked());
    EXPECT_EQ(window->action("Close")->text(), QStringLiteral("Close"));
    window->languageAction(i18n::Language::Chinese)->trigger();
    EXPECT_EQ(menuTitles(*window), QString::fromUtf8("文件 编辑 播放 关于").split(QLatin1Char(' ')));
    // The Chinese Close caption ends in '>', and the comparison pins that exact text.
    EXPECT_EQ(window->action("Close")->text(), QString::fromUtf8("关闭>"));
    EXPECT_EQ(window->action("TitleEncodingGbk")->text(), QString::fromUtf8("GBK（默认）"));
    EXPECT_EQ(window->bottom().PlayStop->toolTip(), QString::fromUtf8("停止"));
    EXPECT_EQ(header(*window, 0), QString::fromUtf8("文件"));
    EXPECT_EQ(window->bottom().SearchBox->text(), QString::fromUtf8("在此输入关键字查询"));
    window->close();
    EXPECT_NE(test::readBytes(settingsPath()).find("\nLanguage=zh\n"), std::string::npos);
}

TEST_F(WindowLanguage, TheSoundFontTooltipFollowsTheLanguage) {
    // Only the default sound font file is reported, so the view's text is exactly the "SoundFont:
    // " prefix followed by that one name.
    engine.world.soundFontFiles = {DefaultGeneralSoundFont};
    auto window = makeWindow();
    window->load();
    window->languageAction(i18n::Language::English)->trigger();
    EXPECT_EQ(window->form().player.view().musicPortSoundFonts, std::string("SoundFont: ") + DefaultGeneralSoundFont);
    // The widget's tooltip must contain the same English prefix, which shows it was rebuilt after
    // the switch and not left in Chinese.
    EXPECT_NE(window->bottom().MusicPort->toolTip().toStdString().find("SoundFont: "), std::string::npos);
}

// The home folder has no translations folder. The switch must show exactly one message naming the
// path it looked in, and leave Chinese both checked and shown.
TEST_F(WindowLanguage, AMissingTranslationIsToldAndChineseStays) {
    dataFolder = home.path();
    auto window = makeWindow();
    window->languageAction(i18n::Language::English)->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_NE(dialogs.messages[0].find(home.path() + "/translations"), std::string::npos);
    EXPECT_TRUE(window->languageAction(i18n::Language::Chinese)->isChecked());
    EXPECT_EQ(menuTitles(*window)[0], QString::fromUtf8("文件"));
}

} // namespace
} // namespace merovin
