/*
 * Renders a song file into an audio file. start reads the song and builds a FluidSongRender
 * holding its own synthesizer and sequencer, then opens the writer on fd; on success the caller
 * repeats step until Done or Failed, reads fraction for progress and calls finish to close the
 * file. Each step renders at most StepFrames frames of interleaved stereo into a reused buffer and
 * writes what was rendered.
 */
#include "platform/render/FluidSongRenderer.h"

#include "platform/render/OfflineSequencer.h"
#include "platform/render/SoundFileWriter.h"
#include "platform/smf/SmfReader.h"
#include "player/PlaybackVolume.h"

#include <cmath>
#include <memory>
#include <vector>

namespace merovin {

namespace {

// Audio rendered between two looks at the caller: a second of sound, a few milliseconds' work.
constexpr int StepFrames = 44100;

class FluidSongRender : public SongRender {
public:
    // m_song and m_synth are declared before m_sequencer, so both exist before the sequencer is
    // given them and outlive it.
    FluidSongRender(smf::Song song, const FluidSynthOptions& options)
        : m_song(std::move(song)), m_synth(options), m_sequencer(m_synth, m_song),
          m_buffer(static_cast<std::size_t>(StepFrames) * 2) {
        m_synth.setMasterVolume(PlaybackMasterVolume);
    }

    // Empty when it can start writing into fd, else why not.
    std::string open(int fd, AudioFormat format) {
        // When the synthesizer failed to set up, no writer is made; step, finish and error use
        // m_writer, so they need open to have returned empty first.
        if (!m_synth.problem().empty()) {
            return m_synth.problem();
        }
        // The file's rate is the synthesizer's rounded to whole hertz, e.g. 44100.0 becomes 44100.
        m_writer = std::make_unique<SoundFileWriter>(fd, format, static_cast<int>(std::lround(m_synth.sampleRate())));
        return m_writer->error();
    }

    Step step() override {
        const int frames = m_sequencer.render(m_buffer.data(), StepFrames);
        // A call that rendered no frames writes nothing; a write failure ends the render at once.
        if (frames > 0 && !m_writer->write(m_buffer.data(), frames)) {
            return Step::Failed;
        }
        // Done is checked after writing, so the last, shorter step still reaches the file.
        return m_sequencer.finished() ? Step::Done : Step::More;
    }
    double fraction() const override { return m_sequencer.fraction(); }
    std::string finish() override { return m_writer->close(); }
    const std::string& error() const override { return m_writer->error(); }

private:
    smf::Song m_song;
    FluidSynthOutput m_synth;
    OfflineSequencer m_sequencer;
    std::vector<float> m_buffer;
    std::unique_ptr<SoundFileWriter> m_writer;
};

} // namespace

FluidSynthOptions FluidSongRenderer::optionsFor(const std::string& songPath) const {
    // A copy of the shared options, in which a song-specific SoundFont stack replaces only the
    // stack.
    FluidSynthOptions options = m_options;
    if (m_soundFontsFor)
        options.soundFonts = m_soundFontsFor(songPath);
    return options;
}

SongRenderer::Started FluidSongRenderer::start(const std::string& songPath, AudioFormat format, int fd) {
    smf::ReadResult read = smf::readSongFile(songPath);
    // The reader's message becomes the reason the render did not start.
    if (!read.song) {
        return {nullptr, read.error};
    }
    auto render = std::make_unique<FluidSongRender>(std::move(*read.song), optionsFor(songPath));
    if (std::string problem = render->open(fd, format); !problem.empty()) {
        return {nullptr, std::move(problem)};
    }
    return {std::move(render), {}};
}

} // namespace merovin
