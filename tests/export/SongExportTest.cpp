/*
 * Checks exportSong, the single-song step of audio export, against a FakeSongRenderer and a
 * FaultyFileSystem in a temporary folder. Each test looks at the outcome and reason returned, what
 * the destination holds, and that the folder holds nothing but the final file. The progress
 * callback records every fraction it is given and returns keepGoing's answer, so a test can stop
 * the render part way.
 */
#include "FakeSongRenderer.h"
#include "FaultyFileSystem.h"
#include "ListFakes.h"

#include "export/SongExport.h"
#include "fileops/ErrorText.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace merovin {
namespace {

using test::FakeSongRenderer;
using testing::contentsOf;
using testing::entriesOf;
using testing::FaultyFileSystem;
using testing::TempFolder;

class SongExportTest : public ::testing::Test {
public:
    TempFolder folder;
    FaultyFileSystem fs;
    FakeSongRenderer renderer;
    std::string song = "/songs/a.mid";
    std::string destination = folder.path() + "a.flac";
    std::vector<double> seen;

    // With no keepGoing, every step continues. Either way, each reported fraction is appended to
    // seen.
    ExportResult run(const std::function<bool(double)>& keepGoing = {}) {
        return exportSong(fs, renderer, song, destination, AudioFormat::Flac, [&](double fraction) {
            seen.push_back(fraction);
            return keepGoing ? keepGoing(fraction) : true;
        });
    }
};

TEST_F(SongExportTest, TheCompleteRenderIsPublishedUnderItsNameAndNothingElseIsLeft) {
    const ExportResult result = run();
    EXPECT_EQ(result.outcome, ExportOutcome::Written);
    EXPECT_EQ(contentsOf(destination), FakeSongRenderer::contentOf(song));
    // The folder holds only the final name, so no temporary file is left after publishing.
    EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{"a.flac"});
    // Three pieces report 1/3, 2/3 and then 1.
    EXPECT_EQ(seen, (std::vector<double>{1.0 / 3, 2.0 / 3, 1.0}));
    EXPECT_EQ(renderer.formats, std::vector<AudioFormat>{AudioFormat::Flac});
}

TEST_F(SongExportTest, ATakenNameIsSkippedWithoutRenderingAndTheFileThereIsKept) {
    folder.write("a.flac", "the user's own");
    EXPECT_EQ(run().outcome, ExportOutcome::Taken);
    // The name is checked before rendering starts, so a taken name never reaches the renderer.
    EXPECT_TRUE(renderer.started.empty());
    EXPECT_EQ(contentsOf(destination), "the user's own");
    EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{"a.flac"});
}

// Another program writes the name while the song renders: its file stays, ours goes.
TEST_F(SongExportTest, ANameTakenWhileRenderingIsSkippedAtTheRenameAndNeverOverwritten) {
    // After piece 2, another writer creates the destination. The export must then end as Taken and
    // leave that file as it is.
    renderer.afterPiece = [&](const std::string&, int piece) {
        if (piece == 2) {
            folder.write("a.flac", "written meanwhile");
        }
    };
    EXPECT_EQ(run().outcome, ExportOutcome::Taken);
    EXPECT_EQ(contentsOf(destination), "written meanwhile");
    EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{"a.flac"});
}

TEST_F(SongExportTest, StopRemovesTheTemporaryFile) {
    // 1/3 passes and 2/3 fails the test, so the render stops after two callbacks.
    const ExportResult result = run([](double fraction) { return fraction < 0.5; });
    EXPECT_EQ(result.outcome, ExportOutcome::Stopped);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(entriesOf(folder.path()).empty());
}

TEST_F(SongExportTest, EveryFailureIsReportedWithItsReasonAndLeavesNoFile) {
    struct Case {
        std::string name;
        std::function<void(SongExportTest&)> arrange;
        std::string reason;
    };
    // The cases cover a refused start, a failed write at piece 2, a failed finish, a refused
    // exclusive create, and a destination folder that does not exist. The last two are reported as
    // errorText of the errno.
    const Case cases[] = {
        {"unreadable song", [](SongExportTest& t) { t.renderer.scripts[t.song].startError = "不是标准 MIDI 文件"; },
         "不是标准 MIDI 文件"},
        {"write fails midway", [](SongExportTest& t) { t.renderer.scripts[t.song].failAtPiece = 2; }, "磁盘已满"},
        {"file cannot be completed",
         [](SongExportTest& t) { t.renderer.scripts[t.song].finishError = "写入音频文件失败"; }, "写入音频文件失败"},
        {"unwritable folder", [](SongExportTest& t) { t.fs.createExclusiveError = EACCES; }, errorText(EACCES)},
        {"folder gone", [](SongExportTest& t) { t.destination = t.folder.path() + "gone/a.flac"; }, errorText(ENOENT)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by every case, so the renderer script, the injected error and the
        // destination are reset before each one.
        renderer.scripts.clear();
        fs.createExclusiveError = 0;
        destination = folder.path() + "a.flac";
        c.arrange(*this);
        const ExportResult result = run();
        EXPECT_EQ(result.outcome, ExportOutcome::Failed);
        EXPECT_EQ(result.reason, c.reason);
        // Whatever fails, neither a temporary file nor a partial destination may be left behind.
        EXPECT_TRUE(entriesOf(folder.path()).empty());
    }
}

} // namespace
} // namespace merovin
