#pragma once

#include "platform/engine/MidiOutput.h"
#include "platform/engine/SpscQueue.h"
#include "platform/engine/WakeSignal.h"
#include "platform/smf/Song.h"
#include "platform/smf/TempoMap.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

namespace merovin {

// Sends a song's events at their times on its own thread, on the output's clock. The user-interface
// thread talks to it only through a lock-free command queue and atomics; the output belongs to the
// thread. However many events share one moment, a command is looked at within one batch of them.
class Sequencer {
public:
    using Clock = MidiOutput::Clock;
    // Events sent between two looks at the command queue.
    static constexpr std::size_t BatchSize = 256;

    explicit Sequencer(std::unique_ptr<MidiOutput> output);
    ~Sequencer();
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    // Plays song from start (song ticks) with the state in force there; run identifies this
    // playing instance (not 0). The music time goes on from base.
    void play(std::shared_ptr<const smf::Song> song, smf::SongTick start, bool followTempo, std::uint32_t run,
              std::int32_t base);
    // Stops at once and silences every channel.
    void stop();

    // 0 when nothing plays.
    std::uint32_t playingRun() const { return m_activeRun.load(); }
    std::int32_t musicTime() const { return m_musicTime.load(); }
    // When the current run's start point was (or would have been) due on the output's clock; for
    // timing checks.
    Clock::time_point runOrigin() const { return Clock::time_point(Clock::duration(m_runOrigin.load())); }

private:
    struct Command {
        std::shared_ptr<const smf::Song> song; // null: stop
        smf::SongTick start = 0;
        bool followTempo = true;
        std::uint32_t run = 0;
        std::int32_t base = 0;
    };
    struct Run {
        std::shared_ptr<const smf::Song> song;
        smf::TempoMap tempo;
        std::size_t next = 0;
        smf::SongTick start = 0;
        std::int32_t base = 0;
        std::uint32_t id = 0;
        Clock::time_point origin;

        Clock::time_point dueAt(smf::SongTick tick) const;
    };

    void push(Command command);
    void loop();
    void drainCommands();
    void waitForNext(Clock::time_point due, std::uint32_t seen);
    void begin(Command& command);
    void chaseStateBefore(const smf::Song& song, smf::SongTick start);
    enum class Sending { AllDueSent, CommandWaiting, OutputFull };

    Clock::time_point advance(std::uint32_t seen);
    Sending sendDue(Clock::time_point horizon, std::uint32_t seen);
    void publishMusicTime(smf::SongTick reached);
    void end();

    std::unique_ptr<MidiOutput> m_output;
    SpscQueue<Command, 64> m_commands;
    WakeSignal m_wake;
    std::atomic<bool> m_quit{false};
    std::atomic<std::uint32_t> m_activeRun{0};
    std::atomic<std::int32_t> m_musicTime{0};
    std::atomic<Clock::rep> m_runOrigin{0};
    std::optional<Run> m_run; // the thread's own
    std::thread m_thread;
};

} // namespace merovin
