#include "platform/engine/Sequencer.h"

#include <algorithm>

#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>

namespace merovin {

namespace {
// The thread sleeps until this long before an event is due and waits out the rest awake: waking
// from a sleep takes tens of microseconds, more when the cores are busy.
constexpr auto WakeAhead = std::chrono::microseconds(200);
// While a song plays, its music time is brought up to date at least this often, also in long rests.
constexpr auto MusicTimeRefresh = std::chrono::milliseconds(8);
// An output that can take nothing more is offered the next event again after this long.
constexpr auto OutputFullRetry = std::chrono::milliseconds(1);
const std::vector<smf::TempoPoint> SteadyTempo = {smf::TempoPoint{}};

// Notes are not chased: a resume starts with the notes that begin after the start point.
bool isNoteMessage(std::span<const std::uint8_t> message) {
    const std::uint8_t kind = message.empty() ? 0 : message[0] & 0xF0;
    return kind == 0x80 || kind == 0x90 || kind == 0xA0;
}
// Events are due to the millisecond; where the system allows it, the thread runs ahead of
// ordinary work such as a compiler sharing the cores, and its timed sleeps end without slack.
void prepareTimingThread() {
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_FIFO) + 10;
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}
} // namespace

Sequencer::Sequencer(std::unique_ptr<MidiOutput> output) : m_output(std::move(output)), m_thread([this] { loop(); }) {}

Sequencer::~Sequencer() {
    m_quit.store(true);
    m_wake.notify();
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

// The thread drains the queue as soon as it is woken, so a full queue empties at once.
void Sequencer::push(Command command) {
    while (!m_commands.push(command)) {
        std::this_thread::yield();
    }
    m_wake.notify();
}

void Sequencer::loop() {
    prepareTimingThread();
    while (!m_quit.load()) {
        const std::uint32_t seen = m_wake.generation();
        drainCommands();
        if (!m_run) {
            m_wake.wait(seen);
            continue;
        }
        const auto due = advance(seen);
        if (m_run) {
            waitForNext(due, seen);
        }
    }
    end();
}

void Sequencer::drainCommands() {
    while (auto command = m_commands.pop()) {
        if (command->song) {
            begin(*command);
        } else {
            end();
        }
    }
}

// Asleep until shortly before due on the output's clock (or the next music-time update), then
// awake to the moment; a command ends either wait at once.
void Sequencer::waitForNext(Clock::time_point dueOnOutput, std::uint32_t seen) {
    const auto now = Clock::now();
    const auto due = now + (dueOnOutput - m_output->now());
    if (due - now > WakeAhead) {
        m_wake.waitUntil(seen, std::min(due - WakeAhead, now + MusicTimeRefresh));
        return;
    }
    while (Clock::now() < due && m_wake.generation() == seen) {
        std::this_thread::yield();
    }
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
    const auto startedAt = m_output->now() + m_output->lead();
    run.origin = startedAt - std::chrono::round<Clock::duration>(startSeconds);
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

Sequencer::Clock::time_point Sequencer::Run::dueAt(smf::SongTick tick) const {
    return origin + std::chrono::round<Clock::duration>(std::chrono::duration<double>(tempo.secondsAt(tick)));
}

// Sends what is due within the output's lead; returns when to look again, on the output's clock.
Sequencer::Clock::time_point Sequencer::advance(std::uint32_t seen) {
    const auto now = m_output->now();
    const Sending sending = sendDue(now + m_output->lead(), seen);
    Run& run = *m_run;
    const auto& song = *run.song;
    const smf::SongTick reached = run.tempo.tickAt(std::chrono::duration<double>(now - run.origin).count());
    const auto finish = run.dueAt(song.length);
    if (run.next >= song.events.size() && finish <= now) {
        publishMusicTime(std::max(reached, song.length));
        std::uint32_t id = run.id;
        m_activeRun.compare_exchange_strong(id, 0);
        m_run.reset();
        return now;
    }
    publishMusicTime(reached);
    if (sending == Sending::CommandWaiting) {
        return now;
    }
    if (sending == Sending::OutputFull) {
        return now + OutputFullRetry;
    }
    return run.next < song.events.size() ? run.dueAt(song.events[run.next].tick) - m_output->lead() : finish;
}

// Events due by horizon, in batches with a look at the command queue between two of them.
Sequencer::Sending Sequencer::sendDue(Clock::time_point horizon, std::uint32_t seen) {
    Run& run = *m_run;
    const auto& song = *run.song;
    for (std::size_t sent = 1; run.next < song.events.size(); ++sent) {
        const auto& event = song.events[run.next];
        const auto due = run.dueAt(event.tick);
        if (due > horizon) {
            break;
        }
        if (!m_output->sendAt(due, song.message(event))) {
            return Sending::OutputFull;
        }
        ++run.next;
        if (sent % BatchSize == 0 && m_wake.generation() != seen) {
            return Sending::CommandWaiting;
        }
    }
    return Sending::AllDueSent;
}

void Sequencer::publishMusicTime(smf::SongTick reached) {
    const Run& run = *m_run;
    const auto played = static_cast<std::uint32_t>(std::max(reached, run.start) - run.start);
    m_musicTime.store(static_cast<std::int32_t>(static_cast<std::uint32_t>(run.base) + played));
}

void Sequencer::end() {
    if (m_run) {
        m_output->discardPending();
        silenceAllChannels(*m_output);
        m_run.reset();
    }
}

} // namespace merovin
