/*
 * Starts a private pulseaudio with a null sink and records that sink's monitor through pa_simple,
 * to hear exactly what PulseAudioWriter sends. NullSinkServer spawns the server and changes
 * XDG_RUNTIME_DIR and HOME for the whole test process. record() must succeed before the writer is
 * opened, and it doubles as the wait for the server to start. The render callbacks run on the
 * writer's thread. StallingClicks checks that a stall loses audio without shifting later sound,
 * and FrameCounter checks that frames keep being pulled after the server is killed.
 */
#include "platform/engine/PulseAudioWriter.h"

#include <gtest/gtest.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace merovin::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int Rate = 44100;

// A PulseAudio server of the test's own with a null sink, so that no sound device and no user's
// server is touched.
class NullSinkServer {
public:
    // The process id keeps runs that happen side by side in separate folders and sockets.
    NullSinkServer() : m_folder(fs::temp_directory_path() / ("merovin-pulse-" + std::to_string(::getpid()))) {
        fs::create_directories(m_folder);
        m_address = "unix:" + (m_folder / "native").string();
        // -n skips the default startup script, so only the two modules below load. The exit flags
        // keep the server running with no clients, and auth-anonymous lets the test connect
        // without a cookie.
        std::vector<std::string> args = {"pulseaudio",
                                         "-n",
                                         "--daemonize=no",
                                         "--exit-idle-time=-1",
                                         "--disallow-exit",
                                         "--use-pid-file=no",
                                         "--log-level=error",
                                         "--load=module-native-protocol-unix auth-anonymous=1 socket=" +
                                             (m_folder / "native").string(),
                                         "--load=module-null-sink sink_name=merovin_test"};
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        // These are set before spawning so the server inherits them. They stay changed in this
        // process afterwards.
        setenv("XDG_RUNTIME_DIR", m_folder.c_str(), 1);
        setenv("HOME", m_folder.c_str(), 1);
        m_started = posix_spawnp(&m_pid, "pulseaudio", nullptr, nullptr, argv.data(), environ) == 0;
    }
    ~NullSinkServer() {
        // SIGKILL makes the server vanish at once, which the second test relies on.
        stop();
        fs::remove_all(m_folder);
    }
    void stop() {
        if (m_started) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            // Clearing the flag makes a later stop, or the destructor, skip the kill.
            m_started = false;
        }
    }
    // Connects a recorder of the sink's output, waiting for the server to come up.
    pa_simple* record() const {
        // Interleaved stereo floats, the layout clickFrames reads.
        pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, Rate, 2};
        // Up to 100 tries 50 ms apart. It returns null at once if the server was never spawned.
        for (int attempt = 0; m_started && attempt < 100; ++attempt) {
            int error = 0;
            // The monitor source of the null sink named merovin_test in the server's arguments.
            if (auto* stream = pa_simple_new(m_address.c_str(), "test", PA_STREAM_RECORD, "merovin_test.monitor",
                                             "record", &spec, nullptr, nullptr, &error)) {
                return stream;
            }
            std::this_thread::sleep_for(50ms);
        }
        return nullptr;
    }
    const std::string& address() const { return m_address; }

private:
    fs::path m_folder;
    std::string m_address;
    pid_t m_pid = 0;
    bool m_started = false;
};

bool pulseaudioInstalled() {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        if (fs::exists(fs::path(dir) / "pulseaudio")) {
            return true;
        }
    }
    return false;
}

// Two clicks a second apart in the stream; the writer stalls for a third of a second between them.
struct StallingClicks {
    // Frame 22050; the second click is at 66150, and the stall comes at 44100, halfway between
    // them.
    static constexpr std::int64_t FirstClick = Rate / 2;
    static constexpr std::int64_t SecondClick = FirstClick + Rate;
    static constexpr std::int64_t StallAt = FirstClick + Rate / 2;
    std::int64_t frame = 0;
    bool stalled = false;

    // Sleeps 330 ms once, in the first call that starts at or past StallAt. frame counts rendered
    // frames, not wall time, so click positions stay fixed in the stream.
    static void render(void* self, float* left, float* right, int frames) {
        auto& clicks = *static_cast<StallingClicks*>(self);
        if (!clicks.stalled && clicks.frame >= StallAt) {
            clicks.stalled = true;
            std::this_thread::sleep_for(330ms);
        }
        for (int i = 0; i < frames; ++i) {
            const std::int64_t at = clicks.frame + i;
            left[i] = right[i] = (at == FirstClick || at == SecondClick) ? 0.9F : 0.0F;
        }
        clicks.frame += frames;
    }
};

// Reads the left sample of each interleaved pair and returns the frame indices louder than 0.5.
std::vector<std::int64_t> clickFrames(const std::vector<float>& interleaved) {
    std::vector<std::int64_t> found;
    for (std::size_t i = 0; i < interleaved.size(); i += 2) {
        if (interleaved[i] > 0.5F) {
            found.push_back(static_cast<std::int64_t>(i / 2));
        }
    }
    return found;
}

TEST(PulseAudioWriter, AStalledWriterLosesAudioButNotTime) {
    if (!pulseaudioInstalled()) {
        GTEST_SKIP() << "pulseaudio is not installed (package pulseaudio)";
    }
    NullSinkServer server;
    pa_simple* recorder = server.record();
    ASSERT_NE(recorder, nullptr) << "the test's PulseAudio server did not come up";

    StallingClicks clicks;
    auto writer = PulseAudioWriter::open(Rate, server.address(), "merovin_test", &StallingClicks::render, &clicks);
    ASSERT_NE(writer, nullptr);
    // Three seconds of stereo; pa_simple_read blocks until the whole buffer is filled.
    std::vector<float> recorded(2 * Rate * 3);
    int error = 0;
    ASSERT_EQ(pa_simple_read(recorder, recorded.data(), recorded.size() * sizeof(float), &error), 0);
    // The writer is closed before the recorder, while the server still runs.
    writer.reset();
    pa_simple_free(recorder);

    const auto found = clickFrames(recorded);
    ASSERT_EQ(found.size(), 2U) << "both clicks are heard";
    // A server that waits for a full buffer after the stall would play the second click a third of
    // a second late; here it keeps its distance to within a millisecond.
    EXPECT_NEAR(static_cast<double>(found[1] - found[0]), static_cast<double>(Rate), Rate / 1000.0);
}

// Counts the frames rendered, as the engine's clock does.
struct FrameCounter {
    // Atomic because the writer's thread adds to it while the test thread reads it.
    std::atomic<std::int64_t> frames{0};
    static void render(void* self, float* left, float* right, int frames) {
        std::fill(left, left + frames, 0.0F);
        std::fill(right, right + frames, 0.0F);
        static_cast<FrameCounter*>(self)->frames += frames;
    }
    // Waits up to ten seconds for the count to pass target.
    bool reaches(std::int64_t target) const {
        // Up to 200 polls 50 ms apart (10 s).
        for (int i = 0; i < 200 && frames.load() < target; ++i) {
            std::this_thread::sleep_for(50ms);
        }
        return frames.load() >= target;
    }
};

TEST(PulseAudioWriter, TheClockRunsOnWhenTheServerGoesAway) {
    if (!pulseaudioInstalled()) {
        GTEST_SKIP() << "pulseaudio is not installed (package pulseaudio)";
    }
    NullSinkServer server;
    pa_simple* recorder = server.record();
    ASSERT_NE(recorder, nullptr) << "the test's PulseAudio server did not come up";
    // Only the wait for the server is needed here, so the recorder is freed at once.
    pa_simple_free(recorder);
    FrameCounter counter;
    auto writer = PulseAudioWriter::open(Rate, server.address(), "merovin_test", &FrameCounter::render, &counter);
    ASSERT_NE(writer, nullptr);
    // A quarter second (11025 frames) proves the writer is running before the server is killed.
    ASSERT_TRUE(counter.reaches(Rate / 4));
    server.stop();
    const std::int64_t atLoss = counter.frames.load();
    // Half a second more of frames must be pulled with no server at all.
    EXPECT_TRUE(counter.reaches(atLoss + Rate / 2)) << "a song playing when the server died would never end";
}

// No server is spawned; the address names a socket that does not exist.
TEST(PulseAudioWriter, NoServerGivesNoWriter) {
    StallingClicks clicks;
    EXPECT_EQ(PulseAudioWriter::open(Rate, "unix:/nonexistent/merovin/native", "", &StallingClicks::render, &clicks),
              nullptr);
}

} // namespace
} // namespace merovin::test
