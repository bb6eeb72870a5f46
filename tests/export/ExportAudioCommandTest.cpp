/*
 * Drives ExportAudio_Click end to end. ListFixture supplies the list model, canned dialog answers,
 * the work flag and the yield hook. FakeSongRenderer writes each piece as a line of text into a
 * temporary folder. Each test selects songs, answers the folder and format dialogs, and then
 * checks the files written, the dialogs shown, the single summary message and the progress
 * reported during the render.
 */
#include "FakeSongRenderer.h"
#include "FaultyFileSystem.h"
#include "ListFakes.h"

#include "export/ExportAudioCommand.h"
#include "list/AddOptions.h"
#include "list/FileAdder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace merovin {
namespace {

using test::FakeSongRenderer;
using testing::contentsOf;
using testing::entriesOf;
using testing::FaultyFileSystem;
using testing::ListFixture;
using testing::midiBytes;
using testing::TempFolder;

// ListFixture comes before the members in the base list, so its context already exists when adder
// and command are built from it.
class ExportAudioCommandTest : public ::testing::Test, public ListFixture {
protected:
    TempFolder folder;
    FaultyFileSystem fs;
    FakeSongRenderer renderer;
    AddOptions options;
    FileAdder adder{context, options};
    ExportAudioCommand command{context, fs, renderer};
    // target ends in a slash, so file names can be appended to it directly.
    std::string target = folder.path() + "audio/";

    void SetUp() override { std::filesystem::create_directories(target); }

    std::string add(const std::string& relative, bool selected = true) {
        const std::string path = folder.write("songs/" + relative, midiBytes(relative));
        // The song is added and then selected or unselected, so tests can leave some list rows out
        // of the export.
        adder.AddFileToList(path, true);
        model.setSelected(model.findRow(path), selected);
        return path;
    }
    // Answers left unasked are dropped.
    void exportTo(const std::string& chosen, std::optional<std::size_t> format) {
        // Exactly one answer is queued for each dialog. An empty folder or a nullopt format stands
        // for the user cancelling that dialog.
        dialogs.folders.assign(1, chosen);
        dialogs.choices.assign(1, format);
        command.ExportAudio_Click();
    }
    std::string lastMessage() const { return dialogs.messages.empty() ? "" : dialogs.messages.back().text; }
};

TEST_F(ExportAudioCommandTest, EachSelectedSongBecomesAFileNamedAfterItInTheChosenFormat) {
    const std::string one = add("one.mid");
    add("skipped.mid", false);
    const std::string three = add("three.kar");
    std::vector<ExportProgress> during;
    // Records progress after every piece. Two songs of three pieces give six snapshots, and index
    // 4 falls in the second song.
    renderer.afterPiece = [&](const std::string&, int) { during.push_back(command.progress()); };
    // The format index follows the order offered in the prompt: 0 WAV, 1 FLAC, 2 Ogg.
    exportTo(target, 2);
    EXPECT_EQ(renderer.started, (std::vector<std::string>{one, three}));
    EXPECT_EQ(renderer.formats, (std::vector<AudioFormat>{AudioFormat::Ogg, AudioFormat::Ogg}));
    EXPECT_EQ(entriesOf(target), (std::vector<std::string>{"one.ogg", "three.ogg"}));
    EXPECT_EQ(contentsOf(target + "three.ogg"), FakeSongRenderer::contentOf(three));
    // The folder is asked for first, then the format. The "|1|" in the format prompt is the index
    // offered first, and the call at the end of this test sees it become 2.
    EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"请选择保存音频文件的目录",
                                                       "导出为音频|音频格式：|1|WAV（无损，不压缩）|FLAC（无损压缩）|"
                                                       "Ogg Vorbis（有损压缩，文件最小）"}));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(lastMessage(), "已导出 2 个音频文件，跳过 0 个（目标目录中已有同名文件），失败 0 个。");
    ASSERT_EQ(during.size(), 6u);
    EXPECT_TRUE(during[4].active);
    EXPECT_EQ(during[4].song, 2);
    EXPECT_EQ(during[4].songs, 2);
    EXPECT_EQ(during[4].name, "three.kar");
    EXPECT_FALSE(command.progress().active);
    EXPECT_FALSE(work.Busy);
    // The format chosen last is offered first the next time.
    exportTo(target, std::nullopt);
    EXPECT_EQ(dialogs.asked.back().substr(0, dialogs.asked.back().find("|WAV")), "导出为音频|音频格式：|2");
}

TEST_F(ExportAudioCommandTest, TakenNamesAndFailuresAreCountedInOneMessageWithTheirReasons) {
    // Both songs map to same.wav: the first is written and the second is skipped. Together with
    // the existing new.wav and the failing bad.mid, this gives one exported, two skipped and one
    // failed.
    add("a/same.mid");
    add("b/same.mid");
    const std::string bad = add("bad.mid");
    add("new.mid");
    folder.write("audio/new.wav", "kept");
    renderer.scripts[bad].startError = "不是标准 MIDI 文件";
    exportTo(target, 0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(lastMessage(), "已导出 1 个音频文件，跳过 2 个（目标目录中已有同名文件），失败 1 个。\n"
                             "bad.mid：不是标准 MIDI 文件");
    EXPECT_EQ(contentsOf(target + "new.wav"), "kept");
    EXPECT_EQ(entriesOf(target), (std::vector<std::string>{"new.wav", "same.wav"}));
}

TEST_F(ExportAudioCommandTest, StopEndsTheSongBeingRenderedAndLeavesNoPartialFile) {
    add("one.mid");
    add("two.mid");
    add("three.mid");
    // The hook clears Busy once song 2 is past half way, that is after two of its three pieces.
    // Song 2 is then left unfinished and song 3 never starts.
    yield.hook = [&] {
        if (command.progress().song == 2 && command.progress().fraction > 0.5) {
            work.Busy = false; // the Stop button
        }
    };
    exportTo(target, 1);
    EXPECT_EQ(entriesOf(target), std::vector<std::string>{"one.flac"});
    EXPECT_EQ(renderer.started.size(), 2u);
    // "未处理 2 首" counts both the interrupted song and the one never started.
    EXPECT_EQ(lastMessage(), "导出已停止，未处理 2 首。\n"
                             "已导出 1 个音频文件，跳过 0 个（目标目录中已有同名文件），失败 0 个。");
    EXPECT_FALSE(command.progress().active);
}

TEST_F(ExportAudioCommandTest, NothingIsRenderedWithoutASelectionAFolderOrAFormat) {
    command.ExportAudio_Click();
    // With nothing selected, only this message appears and no dialog is opened.
    EXPECT_EQ(lastMessage(), "请先在列表中选中要导出为音频的歌曲。");
    EXPECT_TRUE(dialogs.asked.empty());
    add("one.mid");
    exportTo("", 0);                     // folder dialog cancelled
    exportTo(target, std::nullopt);      // format dialog cancelled
    exportTo(folder.path() + "gone", 0); // a folder removed meanwhile
    EXPECT_EQ(lastMessage(), "找不到目录：" + folder.path() + "gone");
    // While another command holds Busy, the export must not render anything, even with both
    // dialogs answered.
    work.Busy = true; // another long command runs
    exportTo(target, 0);
    EXPECT_TRUE(renderer.started.empty());
    EXPECT_TRUE(entriesOf(target).empty());
}

} // namespace
} // namespace merovin
