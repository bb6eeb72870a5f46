/*
 * Checks exporting selected songs to audio through both export actions. SetUp adds two songs,
 * selects them and scripts the dialogs to choose an output folder and the second format. The fake
 * renderer calls back after each piece it renders, so a test can inspect the progress dialog in
 * the middle of an export or press its stop button.
 */
#include "WindowFixture.h"

#include "ui/window/ExportProgressDialog.h"

#include <filesystem>

namespace merovin {
namespace {

using test::WindowTest;

class WindowExport : public WindowTest {
protected:
    // Each song is selected as it is added, and refresh runs only after both are added.
    void SetUp() override {
        WindowTest::SetUp();
        window = makeWindow();
        window->load();
        std::filesystem::create_directories(home.file("audio"));
        for (const char* name : {"first.mid", "second.mid"}) {
            const std::string path = song(std::string("songs/") + name);
            window->form().commands.adder.AddFileToList(path, false);
            window->form().model.setSelected(window->form().model.findRow(path), true);
        }
        window->refresh();
        dialogs.folder = home.file("audio");
        // chooseItem returns 1, the second entry of the format list.
        dialogs.choice = 1; // FLAC
    }
    std::vector<std::string> exported() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(home.file("audio")))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::unique_ptr<MainWindow> window;
};

TEST_F(WindowExport, BothMenusExportTheSelectedSongsWithTheirProgressShown) {
    for (const char* menu : {"ExportAudio", "PopExportAudio"})
        EXPECT_EQ(window->action(menu)->text(), QStringLiteral("导出为音频....>")) << menu;
    std::vector<QString> captions;
    // The callback runs between rendered pieces, while the export is under way, so the dialog must
    // be visible then.
    renderer.afterPiece = [&](const std::string&, int piece) {
        ExportProgressDialog& progress = window->exportProgress();
        EXPECT_TRUE(progress.isVisible());
        // The caption is sampled once per song, at its second piece.
        if (piece == 2)
            captions.push_back(progress.caption().text());
    };
    window->action("PopExportAudio")->trigger();
    EXPECT_EQ(exported(), (std::vector<std::string>{"first.flac", "second.flac"}));
    EXPECT_EQ(captions, (std::vector<QString>{QStringLiteral("正在导出第 1 首，共 2 首：first.mid"),
                                              QStringLiteral("正在导出第 2 首，共 2 首：second.mid")}));
    EXPECT_FALSE(window->exportProgress().isVisible());
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0], "已导出 2 个音频文件，跳过 0 个（目标目录中已有同名文件），失败 0 个。");
    EXPECT_FALSE(window->form().work.Busy);
}

TEST_F(WindowExport, TheProgressDialogsStopEndsTheExportWithoutAPartialFile) {
    renderer.afterPiece = [&](const std::string& song, int piece) {
        if (song.ends_with("second.mid") && piece == 1)
            window->exportProgress().stopButton().click();
    };
    window->action("ExportAudio")->trigger();
    // Stopping during the second song's first piece leaves no file for that song and counts it as
    // unprocessed.
    EXPECT_EQ(exported(), std::vector<std::string>{"first.flac"});
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0], "导出已停止，未处理 1 首。\n"
                                   "已导出 1 个音频文件，跳过 0 个（目标目录中已有同名文件），失败 0 个。");
    EXPECT_FALSE(window->exportProgress().isVisible());
}

} // namespace
} // namespace merovin
