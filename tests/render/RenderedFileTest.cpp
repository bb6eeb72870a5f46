/*
 * Exports a corpus MIDI song to WAV, FLAC and Ogg through the real file system and FluidSynth
 * renderer, then reads each file back with libsndfile to check format, channels, rate, length and
 * loudness. It also runs the command-line renderToFile on good and bad inputs. For each it checks
 * the exit status and the message on standard error, and that failures leave no files behind.
 */
#include "ListFakes.h"

#include "export/SongExport.h"
#include "fileops/FileSystem.h"
#include "platform/render/FluidSongRenderer.h"
#include "platform/render/RenderToFile.h"
#include "platform/smf/SmfReader.h"
#include "platform/smf/TempoMap.h"

#include <sndfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace merovin {
namespace {

using testing::TempFolder;

const std::string CorpusSong = MEROVIN_CORPUS_DIR "/easyrpg-rtp/Music/JFanfare 6.mid";

class RenderedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(DefaultSoundFontPath)) {
            GTEST_SKIP() << "no General MIDI SoundFont at " << DefaultSoundFontPath << " (install fluid-soundfont-gm)";
        }
    }
    TempFolder folder;
};

struct ReadBack {
    SF_INFO info{};
    std::vector<float> samples;
};

ReadBack readBack(const std::string& path) {
    ReadBack back;
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &back.info);
    if (!file) {
        ADD_FAILURE() << path << ": " << sf_strerror(nullptr);
        return back;
    }
    // The first resize makes room for every frame the header reports; the second trims to what
    // sf_readf_float actually read.
    back.samples.resize(static_cast<std::size_t>(back.info.frames * back.info.channels));
    back.samples.resize(
        static_cast<std::size_t>(sf_readf_float(file, back.samples.data(), back.info.frames) * back.info.channels));
    sf_close(file);
    return back;
}

double songSeconds(const std::string& path) {
    const smf::ReadResult read = smf::readSongFile(path);
    // The song's end in ticks is turned into seconds by its tempo map; an unreadable file gives
    // -1, which fails the check that follows.
    return read.song ? smf::TempoMap(read.song->tempos).secondsAt(read.song->length) : -1.0;
}

TEST_F(RenderedFileTest, EachFormatHoldsTheSongAndItsTailAndIsHeard) {
    struct Case {
        AudioFormat format;
        int majorFormat;
    };
    const Case cases[] = {
        {AudioFormat::Wav, SF_FORMAT_WAV}, {AudioFormat::Flac, SF_FORMAT_FLAC}, {AudioFormat::Ogg, SF_FORMAT_OGG}};
    const double seconds = songSeconds(CorpusSong);
    ASSERT_GT(seconds, 1.0);
    PosixFileSystem fs;
    FluidSongRenderer renderer;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(extensionOf(c.format)));
        const std::string out = folder.path() + exportNameOf("JFanfare 6.mid", c.format);
        // The progress callback always returns true, so the export is never cancelled.
        const ExportResult result = exportSong(fs, renderer, CorpusSong, out, c.format, [](double) { return true; });
        ASSERT_EQ(result.outcome, ExportOutcome::Written) << result.reason;
        const ReadBack back = readBack(out);
        EXPECT_EQ(back.info.format & SF_FORMAT_TYPEMASK, c.majorFormat);
        EXPECT_EQ(back.info.channels, 2);
        EXPECT_EQ(back.info.samplerate, 44100);
        const double length = static_cast<double>(back.info.frames) / back.info.samplerate;
        // The file holds the whole song, within a millisecond, plus a tail of up to three seconds.
        EXPECT_GE(length, seconds - 0.001);
        EXPECT_LE(length, seconds + 3.0 + 0.001);
        float peak = 0.0F;
        for (const float s : back.samples) {
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.05F);
        EXPECT_LE(peak, 0.9F); // the limiter's ceiling, -1 dBFS, and a little for lossy coding
    }
}

TEST_F(RenderedFileTest, TheCommandLineRendersOneSongOrSaysWhyNot) {
    const std::string taken = folder.write("taken.wav", "kept");
    struct Case {
        std::string out;
        std::string song;
        int status;
        std::string says;
    };
    // The expected phrase must appear in standard error. Success must print nothing, and its empty
    // phrase passes find, since an empty string is found in any text.
    const Case cases[] = {
        {folder.path() + "song.flac", CorpusSong, 0, ""},
        {taken, CorpusSong, 1, "文件已存在，不会覆盖"},
        {folder.path() + "song.mp3", CorpusSong, 1, "不支持的音频格式"},
        {folder.path() + "missing.ogg", folder.path() + "missing.mid", 1, "无法打开文件"},
        {folder.path() + "no/such/folder.wav", CorpusSong, 1, "目录不存在"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(renderToFile(c.out, c.song), c.status);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.empty(), c.says.empty()) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
    // Only the flac export and the file written first remain, so no failed case leaves a file or
    // folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2); // song.flac, taken.wav
}

} // namespace
} // namespace merovin
