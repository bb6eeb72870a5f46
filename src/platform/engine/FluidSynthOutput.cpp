#include "platform/engine/FluidSynthOutput.h"

#include "platform/engine/SharedSoundFont.h"

#include <cmath>

namespace merovin {

namespace {
constexpr double DefaultGain = 0.2;
}

FluidSynthOutput::FluidSynthOutput(const FluidSynthOptions& options) {
    quietFluidSynthLog();
    m_settings = new_fluid_settings();
    fluid_settings_setint(m_settings, "synth.device-id", 16);
    m_synth = new_fluid_synth(m_settings);
    double sampleRate = 44100.0;
    fluid_settings_getnum(m_settings, "synth.sample-rate", &sampleRate);
    m_limiter = PeakLimiter(sampleRate);
    m_soundFont = sharedSoundFont(options.soundFontPath);
    if (m_soundFont) {
        fluid_synth_add_sfont(m_synth, m_soundFont);
    } else {
        m_problem = "找不到 General MIDI 音色库 " + options.soundFontPath + "（由 fluid-soundfont-gm 软件包提供）";
    }
    for (const auto& [name, value] : options.driverSettings) {
        fluid_settings_setstr(m_settings, name.c_str(), value.c_str());
    }
    for (const auto& driver : options.audioDrivers) {
        fluid_settings_setstr(m_settings, "audio.driver", driver.c_str());
        m_driver = new_fluid_audio_driver2(m_settings, &FluidSynthOutput::renderForDriver, this);
        if (m_driver) {
            break;
        }
    }
    if (!m_driver && !options.audioDrivers.empty() && m_problem.empty()) {
        m_problem = "无法连接音频服务器（PulseAudio 或 PipeWire、ALSA、JACK）；请安装并启动 pulseaudio 或 "
                    "pipewire-pulse 软件包";
    }
}

// The shared SoundFont is detached first so that deleting this synthesizer leaves it loaded.
FluidSynthOutput::~FluidSynthOutput() {
    if (m_driver) {
        delete_fluid_audio_driver(m_driver);
    }
    if (m_soundFont) {
        fluid_synth_remove_sfont(m_synth, m_soundFont);
    }
    delete_fluid_synth(m_synth);
    delete_fluid_settings(m_settings);
}

void FluidSynthOutput::setMasterVolume(int hundredthsOfDecibel) {
    fluid_synth_set_gain(m_synth, static_cast<float>(DefaultGain * std::pow(10.0, hundredthsOfDecibel / 2000.0)));
}

void FluidSynthOutput::render(float* interleaved, int frames) {
    renderLimited(interleaved, interleaved + 1, frames, 2);
}

int FluidSynthOutput::renderForDriver(void* self, int frames, int, float*[], int channels, float* out[]) {
    if (channels < 2) {
        return FLUID_FAILED;
    }
    static_cast<FluidSynthOutput*>(self)->renderLimited(out[0], out[1], frames, 1);
    return FLUID_OK;
}

void FluidSynthOutput::renderLimited(float* left, float* right, int frames, std::ptrdiff_t step) {
    const int stride = static_cast<int>(step);
    fluid_synth_write_float(m_synth, frames, left, 0, stride, right, 0, stride);
    m_limiter.process(left, right, frames, step);
}

void FluidSynthOutput::send(std::span<const std::uint8_t> m) {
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
