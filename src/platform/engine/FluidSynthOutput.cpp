#include "platform/engine/FluidSynthOutput.h"

#include "i18n/Translate.h"

#include "platform/engine/SharedSoundFont.h"

#include <cmath>
#include <thread>

namespace merovin {

namespace {
constexpr double DefaultGain = 0.2;
constexpr double OfflineSampleRate = 44100.0;
// Room for some thousands of messages: the lead's worth of the densest songs, and more.
constexpr std::size_t PendingBytes = 1 << 18;
// A message sent at once waits no longer than this for room among the pending ones; only a
// stream that stopped rendering takes that long, and after that no message waits for it.
constexpr auto SendRoomWait = std::chrono::milliseconds(200);
// The file the bottom layer was last tried from: the fallback when there is one.
std::string lastTried(const SoundFontStack& stack) {
    if (stack.empty())
        return DefaultSoundFontPath;
    return stack.front().fallback.empty() ? stack.front().path : stack.front().fallback;
}
} // namespace

FluidSynthOutput::FluidSynthOutput(const FluidSynthOptions& options, AudioHost* host)
    : m_host(host), m_pending(PendingBytes) {
    quietFluidSynthLog();
    m_sampleRate = host ? host->sampleRate() : OfflineSampleRate;
    m_settings = new_fluid_settings();
    fluid_settings_setint(m_settings, "synth.device-id", 16);
    fluid_settings_setnum(m_settings, "synth.sample-rate", m_sampleRate);
    m_synth = new_fluid_synth(m_settings);
    m_limiter = PeakLimiter(m_sampleRate);
    m_soundFonts.emplace(m_synth, options.soundFonts);
    if (m_soundFonts->empty()) {
        m_problem =
            i18n::format(i18n::text("platform/engine",
                                    "找不到可用的音色库 %1（General MIDI 音色库由 fluid-soundfont-gm 软件包提供）"),
                         lastTried(options.soundFonts));
    }
    if (m_host) {
        m_host->publish(this);
    }
}

// The stream lets go of this synthesizer before it is deleted; the shared SoundFonts are detached
// first so that deleting the synthesizer leaves them loaded.
FluidSynthOutput::~FluidSynthOutput() {
    if (m_host) {
        m_host->withdraw(this);
    }
    m_soundFonts.reset();
    delete_fluid_synth(m_synth);
    delete_fluid_settings(m_settings);
}

MidiOutput::Clock::time_point FluidSynthOutput::now() const {
    if (!m_host) {
        return Clock::now();
    }
    const auto seconds = static_cast<double>(m_host->framesRendered()) / m_sampleRate;
    return Clock::time_point(std::chrono::round<Clock::duration>(std::chrono::duration<double>(seconds)));
}

MidiOutput::Clock::duration FluidSynthOutput::lead() const {
    return m_host ? Clock::duration(HostLead) : Clock::duration::zero();
}

std::int64_t FluidSynthOutput::frameAt(Clock::time_point at) const {
    return std::llround(std::chrono::duration<double>(at.time_since_epoch()).count() * m_sampleRate);
}

bool FluidSynthOutput::sendAt(Clock::time_point at, std::span<const std::uint8_t> message) {
    if (!m_host) {
        apply(message);
        return true;
    }
    return m_pending.push(frameAt(at), m_generation.load(std::memory_order_relaxed), message);
}

// With a host, at the start of the next block the stream renders, after what is pending.
void FluidSynthOutput::send(std::span<const std::uint8_t> message) {
    if (!m_host) {
        apply(message);
        return;
    }
    const auto push = [&] {
        return m_pending.push(m_host->framesRendered(), m_generation.load(std::memory_order_relaxed), message);
    };
    const auto giveUp = Clock::now() + (m_streamStalled ? Clock::duration::zero() : Clock::duration(SendRoomWait));
    bool pushed = push();
    while (!pushed && Clock::now() < giveUp) {
        std::this_thread::yield();
        pushed = push();
    }
    m_streamStalled = !pushed;
}

void FluidSynthOutput::discardPending() {
    m_generation.fetch_add(1, std::memory_order_release);
}

void FluidSynthOutput::setMasterVolume(int hundredthsOfDecibel) {
    fluid_synth_set_gain(m_synth, static_cast<float>(DefaultGain * std::pow(10.0, hundredthsOfDecibel / 2000.0)));
}

void FluidSynthOutput::render(float* interleaved, int frames) {
    fluid_synth_write_float(m_synth, frames, interleaved, 0, 2, interleaved, 1, 2);
    m_limiter.process(interleaved, interleaved + 1, frames, 2);
}

// The block is rendered in pieces split at the frames of its messages; a message whose frame has
// passed takes effect at once.
void FluidSynthOutput::renderBlock(float* left, float* right, int frames, std::int64_t firstFrame) {
    int done = 0;
    TimedMessageQueue::Message message{};
    while (m_pending.front(message)) {
        if (message.generation != m_generation.load(std::memory_order_acquire)) {
            m_pending.pop();
            continue;
        }
        if (message.frame >= firstFrame + frames) {
            break;
        }
        const int at = message.frame > firstFrame ? static_cast<int>(message.frame - firstFrame) : 0;
        if (at > done) {
            fluid_synth_write_float(m_synth, at - done, left, done, 1, right, done, 1);
            done = at;
        }
        apply(message.bytes);
        m_pending.pop();
    }
    fluid_synth_write_float(m_synth, frames - done, left, done, 1, right, done, 1);
    m_limiter.process(left, right, frames, 1);
}

void FluidSynthOutput::apply(std::span<const std::uint8_t> m) {
    if (m.empty()) {
        return;
    }
    const int channel = m[0] & 0x0F;
    const int a = m.size() > 1 ? m[1] : 0;
    const int b = m.size() > 2 ? m[2] : 0;
    switch (m[0] & 0xF0) {
    case 0x80:
        fluid_synth_noteoff(m_synth, channel, a);
        break;
    case 0x90:
        b == 0 ? fluid_synth_noteoff(m_synth, channel, a) : fluid_synth_noteon(m_synth, channel, a, b);
        break;
    case 0xA0:
        fluid_synth_key_pressure(m_synth, channel, a, b);
        break;
    case 0xB0:
        fluid_synth_cc(m_synth, channel, a, b);
        break;
    case 0xC0:
        fluid_synth_program_change(m_synth, channel, a);
        break;
    case 0xD0:
        fluid_synth_channel_pressure(m_synth, channel, a);
        break;
    case 0xE0:
        fluid_synth_pitch_bend(m_synth, channel, a | (b << 7));
        break;
    default:
        if (m[0] == 0xF0 && m.size() > 2) {
            const std::size_t length = m.size() - (m.back() == 0xF7 ? 2 : 1);
            fluid_synth_sysex(m_synth, reinterpret_cast<const char*>(m.data() + 1), static_cast<int>(length), nullptr,
                              nullptr, nullptr, 0);
        }
        break;
    }
}

} // namespace merovin
