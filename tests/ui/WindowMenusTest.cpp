/*
 * Tests the window's menus against their definitions. The bar and the pop-up must match the
 * MenuBar and PopMenu tables entry by entry, and the pop-up must open for the right button only.
 * Option entries must flip their marks, the guide entry must open the guide or say where it is,
 * and each bound entry name must reach a handler. expectMenuAsWritten walks a built menu and its
 * definition together, recursing into submenus.
 */
#include "WindowFixture.h"

#include <filesystem>

#include <QActionGroup>
#include <QMenuBar>
#include <QTest>

namespace merovin {
namespace {

using test::WindowTest;

// Converts using the view's explicit length, so views that are not null-terminated are read
// correctly.
QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A built menu must match its definition: same title, same number of actions in the same order,
// matching object names and no shortcuts. A "-" caption must be a separator, submenus must appear
// exactly where the entry lists some, and the check state must follow the entry's Check value.
void expectMenuAsWritten(const QMenu& menu, const Menu& definition) {
    EXPECT_EQ(menu.title(), qt(definition.caption));
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(definition.entries.size()));
    for (std::size_t i = 0; i < definition.entries.size(); ++i) {
        const MenuEntry& entry = definition.entries[i];
        const QAction& action = *actions[static_cast<qsizetype>(i)];
        EXPECT_EQ(action.objectName(), qt(entry.name));
        EXPECT_TRUE(action.shortcut().isEmpty());
        if (entry.caption == "-") {
            EXPECT_TRUE(action.isSeparator()) << entry.name;
            continue;
        }
        EXPECT_EQ(action.text(), qt(entry.caption)) << entry.name;
        EXPECT_EQ(action.menu() != nullptr, !entry.submenu.empty()) << entry.name;
        if (action.menu()) {
            // The submenu is compared by wrapping its entry in a Menu. Its first action must sit
            // in an exclusive group, so a submenu offers a single choice.
            expectMenuAsWritten(*action.menu(), Menu{entry.name, entry.caption, entry.submenu});
            ASSERT_NE(action.menu()->actions().front()->actionGroup(), nullptr) << entry.name << ": one choice";
            EXPECT_TRUE(action.menu()->actions().front()->actionGroup()->isExclusive()) << entry.name;
        }
        // Check::None means not checkable, and only Check::On starts checked.
        EXPECT_EQ(action.isCheckable(), entry.check != Check::None) << entry.name;
        EXPECT_EQ(action.isChecked(), entry.check == Check::On) << entry.name;
    }
}

TEST_F(WindowTest, MenuBarAndPopUpAreAsWritten) {
    auto window = makeWindow();
    const QList<QAction*> bar = window->menuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    const char* captions[] = {"文件", "编辑", "播放", "关于"};
    for (qsizetype i = 0; i < 4; ++i) {
        EXPECT_EQ(bar[i]->text(), QString::fromUtf8(captions[i]));
        expectMenuAsWritten(*bar[i]->menu(), MenuBar[static_cast<std::size_t>(i)]);
    }
    expectMenuAsWritten(window->popMenu(), PopMenu);
}

// A left click leaves the pop-up closed, and a right press opens it even over an empty list.
TEST_F(WindowTest, PopUpOpensForTheRightButtonAloneOnly) {
    auto window = makeWindow();
    window->show();
    QWidget* viewport = window->table().viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(window->popMenu().isVisible());
    QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(window->popMenu().isVisible()) << "an empty list still opens the pop-up";
    window->popMenu().hide();
    // mouseDown with the values 3 and 4 must not open the pop-up, while MusicTable_MouseDown
    // accepts 2.
    Q_EMIT window->table().mouseDown(3, QPoint(5, 5));
    EXPECT_FALSE(window->popMenu().isVisible());
    Q_EMIT window->table().mouseDown(4, QPoint(5, 5));
    EXPECT_FALSE(window->popMenu().isVisible());
    EXPECT_TRUE(MainForm::MusicTable_MouseDown(2));
}

TEST_F(WindowTest, OptionEntriesFlipTheirMarksAndSmallCommandsRun) {
    auto window = makeWindow();
    // One trigger each turns FolderSub on and turns AddScan and PlayRoll off, with the marks
    // following the form's state.
    window->action("FolderSub")->trigger();
    window->action("AddScan")->trigger();
    window->action("PlayRoll")->trigger();
    EXPECT_TRUE(window->form().commands.options.FolderSub);
    EXPECT_FALSE(window->form().commands.options.AddScan);
    EXPECT_FALSE(window->form().player.view().playRollChecked);
    EXPECT_TRUE(window->action("FolderSub")->isChecked());
    EXPECT_FALSE(window->action("AddScan")->isChecked());

    window->action("AboutMe")->trigger();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Merovin v0.95"});
}

TEST_F(WindowTest, TheGuideOpensOrTheMessageSaysWhereItIs) {
    // The guide is looked for at guide/index.html under the data folder.
    dataFolder = home.path();
    auto window = makeWindow();
    const std::string guide = window->form().guidePath();
    EXPECT_EQ(guide, home.path() + "/guide/index.html");

    // There are three cases. A missing file gives a message and is not handed on. A present file
    // is handed to the launcher, recorded in opened, with no new message. With launcherFound
    // false, a second message tells the user to open it in a browser.
    window->action("Gotowebsite")->trigger();
    EXPECT_TRUE(opened.empty()) << "a missing guide is not handed to a launcher";
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0], "找不到使用说明：\n" + guide);

    std::filesystem::create_directory(home.file("guide"));
    test::writeBytes(guide, "<html></html>");
    window->action("Gotowebsite")->trigger();
    EXPECT_EQ(opened, std::vector<std::string>{guide});
    EXPECT_EQ(dialogs.messages.size(), 1U) << "an opened guide needs no message";

    launcherFound = false;
    window->action("Gotowebsite")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 2U);
    EXPECT_EQ(dialogs.messages[1], "没有可以打开使用说明的程序，请用浏览器打开：\n" + guide);
}

TEST_F(WindowTest, ReportSavesTheListAsShown) {
    auto window = makeWindow();
    ListModel& list = window->form().model;
    ScanRecord record;
    record.Path = "/m/a.mid";
    record.TitleBytes = "\xB1\xEA\xCC\xE2"; // 标题 in GBK
    record.CodeCount = 1;
    record.Found[2] = true;
    // One row with a GBK title and one found code. The CSV must hold the name, the decoded title
    // and the code's caption, and the report ends with one message and Busy cleared.
    list.writeScan(list.addRow(record.Path), record);
    dialogs.savePath = home.file("report.csv");
    window->action("Report")->trigger();
    const std::string csv = test::readBytes(*dialogs.savePath);
    EXPECT_NE(csv.find("a.mid"), std::string::npos);
    EXPECT_NE(csv.find("标题"), std::string::npos);
    EXPECT_NE(csv.find("SC-88sng"), std::string::npos);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_FALSE(window->form().work.Busy);
}

TEST_F(WindowTest, EveryBoundEntryRunsAHandler) {
    auto window = makeWindow();
    const char* bound[] = {"FolderDefault",  "Folder1",   "Folder2",     "FolderSub",   "File",
                           "FolderAutoLoad", "AddScan",   "FileMove",    "PlayList",    "SelectAll",
                           "ScanAll",        "ScanSel",   "OutAll",      "OutSel",      "PlayRoll",
                           "PlayRandom",     "AboutMe",   "Gotowebsite", "PopFileMove", "PopPlayList",
                           "PopScanSel",     "PopOutSel", "PopPlay",     "ExportAudio", "PopExportAudio"};
    // Each listed name must return true from runMenuEntry.
    for (const char* name : bound)
        EXPECT_TRUE(window->form().runMenuEntry(name)) << name;
    // "sp1" has no handler, so it returns false, and running all the entries must leave Busy
    // false.
    EXPECT_FALSE(window->form().runMenuEntry("sp1"));
    EXPECT_EQ(window->form().work.Busy, false);
}

} // namespace
} // namespace merovin
