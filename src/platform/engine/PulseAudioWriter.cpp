#include "platform/engine/PulseAudioWriter.h"

#include <pulse/simple.h>

#include <chrono>
#include <pthread.h>
#include <sched.h>

namespace merovin {

namespace {

constexpr std::uint32_t FrameBytes = 2 * sizeof(float);

// Real-time priority where the system grants it, like FluidSynth's own audio threads. Taken
// before the connection is made, so libpulse's own thread, which carries every write to the
// server, inherits it: at ordinary priority a busy machine held that thread back for over 100 ms.
void raisePriority() {
    sched_param param{};
    param.sched_priority = 60;
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
}

pa_simple* connect(double sampleRate, const std::string& server, const std::string& device) {
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_FLOAT32NE;
    spec.channels = 2;
    spec.rate = static_cast<std::uint32_t>(sampleRate);
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = PulseAudioWriter::PeriodFrames * PulseAudioWriter::BufferedPeriods * FrameBytes;
    attr.minreq = PulseAudioWriter::PeriodFrames * FrameBytes;
    // Playback never stops on an underrun: the server's read position runs on, and audio written
    // for a moment already past is dropped instead of being played late.
    attr.prebuf = 0;
    attr.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    return pa_simple_new(server.empty() ? nullptr : server.c_str(), "Merovin", PA_STREAM_PLAYBACK,
                         device.empty() ? nullptr : device.c_str(), "MIDI", &spec, nullptr, &attr, &error);
}

} // namespace

std::unique_ptr<PulseAudioWriter> PulseAudioWriter::open(double sampleRate, std::string server, std::string device,
                                                         RenderBlock render, void* data) {
    std::unique_ptr<PulseAudioWriter> writer(new PulseAudioWriter(render, data));
    // The promise moves into the thread, which may still be inside set_value when open returns.
    std::promise<bool> opened;
    auto result = opened.get_future();
    writer->m_thread =
        std::thread([w = writer.get(), sampleRate, server = std::move(server), device = std::move(device),
                     opened = std::move(opened)]() mutable { w->run(sampleRate, server, device, opened); });
    if (!result.get()) {
        writer->m_thread.join();
        return nullptr;
    }
    return writer;
}

PulseAudioWriter::PulseAudioWriter(RenderBlock render, void* data)
    : m_render(render), m_data(data), m_left(PeriodFrames), m_right(PeriodFrames), m_interleaved(2 * PeriodFrames) {}

PulseAudioWriter::~PulseAudioWriter() {
    m_running.store(false, std::memory_order_relaxed);
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void PulseAudioWriter::run(double sampleRate, const std::string& server, const std::string& device,
                           std::promise<bool>& opened) {
    raisePriority();
    m_stream = connect(sampleRate, server, device);
    opened.set_value(m_stream != nullptr);
    if (!m_stream) {
        return;
    }
    bool connected = true;
    const auto period = std::chrono::duration<double>(PeriodFrames / sampleRate);
    while (m_running.load(std::memory_order_relaxed)) {
        m_render(m_data, m_left.data(), m_right.data(), PeriodFrames);
        for (int i = 0; i < PeriodFrames; ++i) {
            m_interleaved[2 * i] = m_left[i];
            m_interleaved[2 * i + 1] = m_right[i];
        }
        int error = 0;
        connected = connected &&
                    pa_simple_write(m_stream, m_interleaved.data(), m_interleaved.size() * sizeof(float), &error) >= 0;
        // A server that went away takes the sound, not the clock: the song still runs to its end.
        if (!connected) {
            std::this_thread::sleep_for(period);
        }
    }
    pa_simple_free(m_stream);
}

} // namespace merovin
