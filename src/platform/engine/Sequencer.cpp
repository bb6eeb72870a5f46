#include "platform/engine/Sequencer.h"

#include <algorithm>

#include <pthread.h>
#include <sched.h>

namespace merovin {

namespace {
constexpr auto LongestSleep = std::chrono::milliseconds(1);
const std::vector<smf::TempoPoint> SteadyTempo = {smf::TempoPoint{}};

// Notes are not chased: a resume starts with the notes that begin after the start point.
bool isNoteMessage(std::span<const std::uint8_t> message) {
    const std::uint8_t kind = message.empty() ? 0 : message[0] & 0xF0;
    return kind == 0x80 || kind == 0x90 || kind == 0xA0;
}
// Events are due to the millisecond; where the system allows it, the thread runs ahead of
// ordinary work such as a compiler sharing the cores.
void raiseThreadPriority() {
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_FIFO) + 10;
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
}
} // namespace

Sequencer::Sequencer(std::unique_ptr<MidiOutput> output) : m_output(std::move(output)), m_thread([this] { loop(); }) {}

Sequencer::~Sequencer() {
    m_quit.store(true);
    m_thread.join();
}

void Sequencer::play(std::shared_ptr<const smf::Song> song, smf::SongTick start, bool followTempo, std::uint32_t run,
                     std::int32_t base) {
    m_activeRun.store(run);
    push({std::move(song), start, followTempo, run, base});
}

void Sequencer::stop() {
    m_activeRun.store(0);
    push({});
}

// The queue is drained every millisecond, so a full queue empties at once.
void Sequencer::push(Command command) {
    while (!m_commands.push(command)) {
        std::this_thread::yield();
    }
}

void Sequencer::loop() {
    raiseThreadPriority();
    while (!m_quit.load()) {
        while (auto command = m_commands.pop()) {
            if (command->song) {
                begin(*command);
            } else {
                end();
            }
        }
        const auto now = Clock::now();
        const auto wake = m_run ? advance(now) : now + LongestSleep;
        std::this_thread::sleep_until(std::min(wake, now + LongestSleep));
    }
    end();
}

void Sequencer::begin(Command& command) {
    end();
    const auto& song = *command.song;
    Run run{command.song, smf::TempoMap(command.followTempo ? song.tempos : SteadyTempo), 0, 0, 0, 0, {}};
    run.start = command.start;
    run.base = command.base;
    run.id = command.run;
    chaseStateBefore(song, command.start);
    run.next = static_cast<std::size_t>(
        std::lower_bound(song.events.begin(), song.events.end(), command.start,
                         [](const smf::SongEvent& e, smf::SongTick tick) { return e.tick < tick; }) -
        song.events.begin());
    const auto startSeconds = std::chrono::duration<double>(run.tempo.secondsAt(command.start));
    const auto startedAt = Clock::now();
    run.origin = startedAt - std::chrono::duration_cast<Clock::duration>(startSeconds);
    m_runOrigin.store(startedAt.time_since_epoch().count());
    m_run.emplace(std::move(run));
}

// Programs, controllers, pitch bends and resets before the start point, in order.
void Sequencer::chaseStateBefore(const smf::Song& song, smf::SongTick start) {
    for (const auto& event : song.events) {
        if (event.tick >= start) {
            break;
        }
        const auto message = song.message(event);
        if (!isNoteMessage(message)) {
            m_output->send(message);
        }
    }
}

// Sends what is due; returns when the next event is due.
Sequencer::Clock::time_point Sequencer::advance(Clock::time_point now) {
    Run& run = *m_run;
    const auto& song = *run.song;
    const double seconds = std::chrono::duration<double>(now - run.origin).count();
    const smf::SongTick reached = run.tempo.tickAt(seconds);
    while (run.next < song.events.size() && song.events[run.next].tick <= reached) {
        m_output->send(song.message(song.events[run.next]));
        ++run.next;
    }
    const auto played = static_cast<std::uint32_t>(std::max(reached, run.start) - run.start);
    m_musicTime.store(static_cast<std::int32_t>(static_cast<std::uint32_t>(run.base) + played));
    if (run.next >= song.events.size() && reached >= song.length) {
        std::uint32_t id = run.id;
        m_activeRun.compare_exchange_strong(id, 0);
        m_run.reset();
        return now + LongestSleep;
    }
    const smf::SongTick due = run.next < song.events.size() ? song.events[run.next].tick : song.length;
    return run.origin +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(run.tempo.secondsAt(due)));
}

void Sequencer::end() {
    if (m_run) {
        silenceAllChannels(*m_output);
        m_run.reset();
    }
}

} // namespace merovin
