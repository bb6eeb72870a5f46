/*
 * Starts a private dummy JACK server, opens an RtMidi virtual input port on it, and plays a short
 * song through the engine's MIDI output port into that port. The test then checks that every byte
 * arrived in order and near its time. DummyJack spawns jackd and points every JACK client of this
 * process at it through the environment, so it must be built before any client. Receiver collects
 * messages on RtMidi's callback thread under its mutex. The test reads them only after the
 * Sequencer is destroyed and the input is closed.
 */
#include "SongBuilder.h"
#include "platform/engine/MidiPorts.h"
#include "platform/engine/Sequencer.h"

#include <RtMidi.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace merovin::test {
namespace {

using namespace std::chrono_literals;

// A dummy JACK server of the test's own, so that no sound device and no other server is touched.
class DummyJack {
public:
    // The process id in the server name keeps test processes that run side by side on separate
    // servers.
    DummyJack() : m_name("merovin-test-" + std::to_string(::getpid())) {
        // The spawned jackd inherits these variables, and so do the RtMidi and engine clients
        // created later in this process.
        setenv("JACK_DEFAULT_SERVER", m_name.c_str(), 1);
        setenv("JACK_NO_START_SERVER", "1", 1);
        // Synchronous, with a long client timeout: on a loaded machine a cycle waits for a late client
        // instead of dropping what it wrote, so the test sees the sequencer's output, not the machine's load.
        std::vector<std::string> args = {"jackd", "-n",    m_name, "--no-realtime", "--sync", "-t", "5000",
                                         "-d",    "dummy", "-r",   "48000",         "-p",     "128"};
        // posix_spawnp takes a null-terminated array of mutable char pointers, which point into
        // args, so args must outlive the call.
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        // This records only that the process was spawned, not that the server accepts clients yet;
        // the test retries for that.
        m_started = posix_spawnp(&m_pid, "jackd", nullptr, nullptr, argv.data(), environ) == 0;
    }
    // SIGTERM lets jackd shut down, and waitpid reaps it so no zombie outlives the test.
    ~DummyJack() {
        if (m_started) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    bool started() const { return m_started; }

private:
    std::string m_name;
    pid_t m_pid = 0;
    bool m_started = false;
};

// Looks only in these three directories, not along PATH.
bool jackdInstalled() {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        if (std::filesystem::exists(std::filesystem::path(dir) / "jackd")) {
            return true;
        }
    }
    return false;
}

struct Received {
    std::vector<unsigned char> bytes;
    double delta; // seconds since the previous message, as JACK stamps them
};

class Receiver {
public:
    std::mutex mutex;
    std::vector<Received> messages;
    std::size_t count() {
        const std::lock_guard lock(mutex);
        return messages.size();
    }
    // Static trampoline with RtMidi's callback signature; self is the Receiver given to
    // setCallback. It runs on RtMidi's thread, hence the lock.
    static void onMessage(double delta, std::vector<unsigned char>* message, void* self) {
        auto& receiver = *static_cast<Receiver*>(self);
        const std::lock_guard lock(receiver.mutex);
        receiver.messages.push_back({*message, delta});
    }
};

TEST(JackPort, ASongPlayedToAJackPortArrivesWholeInOrderAndOnTime) {
    if (!jackdInstalled()) {
        GTEST_SKIP() << "jackd is not installed (package jackd2)";
    }
    DummyJack server;
    ASSERT_TRUE(server.started());

    std::unique_ptr<RtMidiIn> input;
    // Up to 100 tries 50 ms apart (about 5 s). Creating or opening the port throws RtMidiError
    // until the server is ready.
    for (int attempt = 0; attempt < 100 && !input; ++attempt) {
        std::this_thread::sleep_for(50ms);
        try {
            auto candidate = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, "merovin-test");
            candidate->openVirtualPort("receiver");
            input = std::move(candidate);
        } catch (const RtMidiError&) {
        }
    }
    ASSERT_TRUE(input) << "the dummy JACK server did not come up";
    Receiver receiver;
    // SysEx is kept so the song's first event is received; timing clock and active sensing are
    // ignored.
    input->ignoreTypes(false, true, true);
    input->setCallback(&Receiver::onMessage, &receiver);

    const auto ports = listMidiOutputPorts();
    const auto port = std::find_if(ports.begin(), ports.end(),
                                   [](const std::string& name) { return name.find("receiver") != std::string::npos; });
    ASSERT_NE(port, ports.end()) << "the receiver is listed among the output ports";
    // The receiver's virtual input shows up among the outputs the engine can open, found by name,
    // and opened by its index in the list.
    auto opened = openMidiOutputPort(static_cast<std::size_t>(port - ports.begin()));
    ASSERT_TRUE(opened.output) << opened.error;

    const smf::Song song = songOf({{0, {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
                                   {0, {0xC0, 10}},
                                   {0, {0x90, 60, 100}},
                                   {192, {0x80, 60, 0}},
                                   {384, {0xB0, 7, 100}},
                                   {384, {0x90, 62, 90}},
                                   {768, {0x80, 62, 0}}});
    {
        // The inner scope destroys the sequencer before the messages are inspected.
        Sequencer sequencer(std::move(opened.output));
        sequencer.play(std::make_shared<const smf::Song>(song), 0, true, 1, 0);
        // Waits are capped generously: a loaded machine can hold the sequencer and JACK back.
        for (int i = 0; i < 2000 && sequencer.playingRun() != 0; ++i) {
            std::this_thread::sleep_for(5ms);
        }
        // Then up to 5 s more for JACK to deliver the rest to the receiver.
        for (int i = 0; i < 1000 && receiver.count() < song.events.size(); ++i) {
            std::this_thread::sleep_for(5ms);
        }
    }
    input->closePort();

    const std::lock_guard lock(receiver.mutex);
    // More messages than events are tolerated; only the first song.events.size() are compared.
    ASSERT_GE(receiver.messages.size(), song.events.size());
    double at = 0.0;
    for (std::size_t i = 0; i < song.events.size(); ++i) {
        const auto expected = song.message(song.events[i]);
        EXPECT_EQ(receiver.messages[i].bytes, std::vector<unsigned char>(expected.begin(), expected.end())) << i;
        if (i > 0) {
            // Each delta is relative to the previous message, so the running sum is the time since
            // the first event at tick 0. For example, tick 384 is expected at 384 / 1536 = 0.25 s.
            at += receiver.messages[i].delta;
            EXPECT_NEAR(at, song.events[i].tick / 1536.0, 0.040) << i; // a loaded machine delays a wake-up
        }
    }
}

} // namespace
} // namespace merovin::test
