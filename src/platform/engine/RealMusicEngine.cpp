/*
 * Implements the music system over Standard MIDI Files. A root hands out a loader, which reads a
 * file into a shared song wrapped as a segment, and performances, each of which owns a Sequencer
 * that drives one output. selectPort must run before play does anything. Port 0 or below builds a
 * FluidSynth output on the shared audio stream, and 1 and up opens an RtMidi port; either replaces
 * any sequencer already there. Each play gets a fresh run id, which stop and isPlaying compare
 * with the sequencer's playing run, so a state from an earlier play stops counting as playing.
 */
#include "platform/engine/RealMusicEngine.h"

#include "i18n/Translate.h"

#include "platform/engine/MidiPorts.h"
#include "platform/engine/Sequencer.h"
#include "platform/smf/SmfReader.h"
#include "platform/smf/TempoMap.h"

#include <atomic>

namespace merovin {

namespace {

// Run ids are unique in the process, so a state never matches another performance's run.
std::uint32_t nextRunId() {
    // One counter serves the whole process, and ++ on the atomic gives each caller a distinct
    // value.
    static std::atomic<std::uint32_t> last{0};
    std::uint32_t id = ++last;
    // Run 0 means "nothing playing" to isPlaying, so it is skipped when the counter wraps: after
    // 4294967295 the next id is 1.
    return id == 0 ? ++last : id;
}

class RealSegment : public MusicSegment {
public:
    explicit RealSegment(std::shared_ptr<const smf::Song> song) : song(std::move(song)) {}
    // Our segments always come from a Standard MIDI File; nothing to switch.
    void treatAsStandardMidiFile() override {}
    void letSongSetTimeSignature(bool enabled) override { followSignatures = enabled; }
    void letSongSetTempo(bool enabled) override { followTempo = enabled; }
    void setStartPoint(MusicTime start) override { startPoint = start; }
    MusicTime length() const override { return song->length; }

    // play reads song, startPoint and followTempo. followSignatures only affects timeSignatureAt,
    // and followTempo also decides tempoAt.
    std::shared_ptr<const smf::Song> song;
    bool followSignatures = true;
    bool followTempo = true;
    MusicTime startPoint = 0;
};

class RealSegmentState : public MusicSegmentState {
public:
    // run ties the state to one play call, and start is the sequencer's music time when that call
    // began.
    RealSegmentState(std::uint32_t run, MusicTime start) : run(run), start(start) {}
    MusicTime startTime() const override { return start; }
    std::uint32_t run;
    MusicTime start;
};

class RealLoader : public MusicLoader {
public:
    SegmentLoadResult loadSegment(const std::string& path) override {
        auto result = smf::readSongFile(path);
        // A failed read gives no segment and passes the reader's error text on.
        if (!result.song) {
            return {nullptr, result.error};
        }
        // The song moves into shared read-only storage, and play hands this same pointer to the
        // sequencer.
        return {std::make_shared<RealSegment>(std::make_shared<const smf::Song>(std::move(*result.song))), {}};
    }
};

class RealPerformance : public MusicPerformance {
public:
    RealPerformance(const FluidSynthOptions& options, std::shared_ptr<SharedAudioStream> audio)
        : m_options(options), m_audio(std::move(audio)) {}

    // Nothing to prepare: the output is opened by selectPort.
    void initialise() override {}
    std::int32_t portCount() override {
        // portName reads this snapshot, so it shows the ports as of the last portCount call.
        m_ports = listMidiOutputPorts();
        return static_cast<std::int32_t>(m_ports.size());
    }
    std::string portName(std::int32_t port) override {
        // Ports are numbered from 1 here: port 1 is index 0. Port 0, negative ports and positions
        // past the list give an empty name.
        const auto index = static_cast<std::size_t>(port - 1);
        return port >= 1 && index < m_ports.size() ? m_ports[index] : std::string();
    }
    void selectPort(std::int32_t port, std::int32_t) override;
    void useSoundFonts(const SoundFontStack& stack) override { m_options.soundFonts = stack; }
    SoundFontStackLoad soundFonts() const override { return m_fluid ? m_fluid->soundFonts() : SoundFontStackLoad{}; }
    MusicOutputStatus outputStatus() const override { return m_status; }
    // The SoundFont holds every instrument, loaded with it; ports bring their own.
    void setAutomaticInstrumentDownload(bool) override {}
    void setMasterVolume(std::int32_t hundredthsOfDecibel) override {
        if (m_fluid) {
            m_fluid->setMasterVolume(hundredthsOfDecibel);
        }
    }

    std::shared_ptr<MusicSegmentState> play(const std::shared_ptr<MusicSegment>& segment) override {
        if (!m_sequencer) {
            return nullptr;
        }
        // The segment must be one made by RealLoader, because static_pointer_cast does not check
        // the type.
        m_segment = std::static_pointer_cast<RealSegment>(segment);
        const auto state = std::make_shared<RealSegmentState>(nextRunId(), m_sequencer->musicTime());
        m_sequencer->play(m_segment->song, m_segment->startPoint, m_segment->followTempo, state->run, state->start);
        return state;
    }
    void stop(const MusicSegment*, const MusicSegmentState* state) override {
        // With no state, whatever is playing stops. With a state, the sequencer stops only if that
        // state's run is still the one playing, so stopping an older play leaves a newer one
        // running.
        if (m_sequencer && (!state || isPlaying(nullptr, state))) {
            m_sequencer->stop();
        }
    }
    bool isPlaying(const MusicSegment*, const MusicSegmentState* state) const override {
        if (!m_sequencer) {
            return false;
        }
        const std::uint32_t run = m_sequencer->playingRun();
        return run != 0 && (!state || static_cast<const RealSegmentState*>(state)->run == run);
    }
    MusicTime musicTime() const override { return m_sequencer ? m_sequencer->musicTime() : 0; }
    double tempoAt(MusicTime time) const override {
        // Returns 120 when nothing has played yet or the song's tempo is being ignored.
        return m_segment && m_segment->followTempo ? smf::tempoAt(*m_segment->song, time) : 120.0;
    }
    MusicTimeSignature timeSignatureAt(MusicTime time) const override {
        // Returns a default signature when nothing has played or the song's signatures are being
        // ignored.
        if (!m_segment || !m_segment->followSignatures) {
            return {};
        }
        const auto point = smf::signatureAt(*m_segment->song, time);
        return {point.tick, point.numerator, point.denominator, 4};
    }

private:
    FluidSynthOptions m_options;
    std::shared_ptr<SharedAudioStream> m_audio; // outlives the synthesizer it renders
    std::vector<std::string> m_ports;
    MusicOutputStatus m_status{MusicOutputStatus::Kind::Unavailable,
                               i18n::translated(i18n::text("platform/engine", "没有选择播放端口"))};
    // This points into the output the sequencer owns. selectPort clears it together with the
    // sequencer.
    FluidSynthOutput* m_fluid = nullptr; // owned by the sequencer
    std::unique_ptr<Sequencer> m_sequencer;
    std::shared_ptr<RealSegment> m_segment;
};

void RealPerformance::selectPort(std::int32_t port, std::int32_t) {
    // The old sequencer, and its output with it, is destroyed before the new one is built, so the
    // earlier synthesizer or port closes first.
    m_sequencer.reset();
    m_fluid = nullptr;
    std::unique_ptr<MidiOutput> output;
    if (port <= 0) {
        // The stream may be null. The synthesizer is still made, and its problem text is then
        // taken into account.
        AudioStream* stream = m_audio->get();
        auto fluid = std::make_unique<FluidSynthOutput>(m_options, stream);
        m_fluid = fluid.get();
        // A SoundFont problem is reported first. The audio stream's problem is shown only when the
        // fonts loaded and there is no stream.
        const std::string& problem = fluid->problem().empty() && !stream ? m_audio->problem() : fluid->problem();
        // Silent means the sequencer runs with this output but the problem text says why nothing
        // may be heard.
        m_status = problem.empty() ? MusicOutputStatus{} : MusicOutputStatus{MusicOutputStatus::Kind::Silent, problem};
        output = std::move(fluid);
    } else {
        auto opened = openMidiOutputPort(static_cast<std::size_t>(port - 1));
        // On failure no sequencer is left, so play returns null and isPlaying returns false until
        // another port is selected.
        if (!opened.output) {
            m_status = {MusicOutputStatus::Kind::Unavailable, opened.error};
            return;
        }
        m_status = {};
        output = std::move(opened.output);
    }
    // The sequencer takes ownership of the output, whichever kind it is.
    m_sequencer = std::make_unique<Sequencer>(std::move(output));
}

class RealRoot : public MusicRoot {
public:
    RealRoot(const FluidSynthOptions& options, std::shared_ptr<SharedAudioStream> audio)
        : m_options(options), m_audio(std::move(audio)) {}
    std::shared_ptr<MusicLoader> createLoader() override { return std::make_shared<RealLoader>(); }
    // Each performance copies the options, so useSoundFonts on one leaves the others unchanged,
    // while all of them share one audio stream.
    std::shared_ptr<MusicPerformance> createPerformance() override {
        return std::make_shared<RealPerformance>(m_options, m_audio);
    }

private:
    FluidSynthOptions m_options;
    std::shared_ptr<SharedAudioStream> m_audio;
};

} // namespace

std::shared_ptr<MusicRoot> RealMusicSystem::createRoot() {
    return std::make_shared<RealRoot>(m_options, m_audio);
}

void RealMusicSystem::keepSoundFonts(const std::vector<std::string>& paths) {
    keepSharedSoundFonts(paths);
}

} // namespace merovin
