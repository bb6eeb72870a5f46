/*
 * Implements the music engine interfaces as fakes that share one FakeMusicWorld. FakeMusicSystem
 * creates a FakeRoot, which hands out a FakeLoader and a FakePerformance. The loader turns
 * world.songs entries into FakeSegments, and the performance returns FakeSegmentStates when it
 * plays them. Each call a test checks is appended as text to world.calls. The playing state is
 * tracked only by world.playingId, so stop, endSong and the destruction of an old performance all
 * act on that one shared value. Tempo and signature lookups read the maps of the song this
 * performance last played.
 */
#include "FakeMusicEngine.h"

#include <algorithm>
#include <iterator>

namespace merovin::test {

namespace {

// Keeps its own copy of the song and the start point last set, so play can record where it starts.
class FakeSegment : public MusicSegment {
public:
    FakeSegment(FakeMusicWorld& world, FakeSong song) : m_world(world), song(std::move(song)) {}
    void treatAsStandardMidiFile() override { m_world.calls.push_back("treatAsStandardMidiFile"); }
    void letSongSetTimeSignature(bool) override { m_world.calls.push_back("letSongSetTimeSignature"); }
    void letSongSetTempo(bool) override { m_world.calls.push_back("letSongSetTempo"); }
    void setStartPoint(MusicTime start) override {
        startPoint = start;
        m_world.calls.push_back("setStartPoint " + std::to_string(start));
    }
    MusicTime length() const override { return song.length; }

    FakeMusicWorld& m_world;
    FakeSong song;
    MusicTime startPoint = 0;
};

class FakeSegmentState : public MusicSegmentState {
public:
    // id is the value world.playingId holds while this state plays; start is the music time when
    // play began.
    FakeSegmentState(int id, const MusicSegment* segment, MusicTime start) : id(id), segment(segment), start(start) {}
    MusicTime startTime() const override { return start; }
    int id;
    const MusicSegment* segment;
    MusicTime start;
};

class FakeLoader : public MusicLoader {
public:
    explicit FakeLoader(FakeMusicWorld& world) : m_world(world) {}
    // Only paths in world.songs load; any other path gives a null segment with an error text, and
    // the call is recorded either way.
    SegmentLoadResult loadSegment(const std::string& path) override {
        m_world.calls.push_back("loadSegment " + path);
        const auto song = m_world.songs.find(path);
        if (song == m_world.songs.end()) {
            return {nullptr, "不是 MIDI 文件"};
        }
        return {std::make_shared<FakeSegment>(m_world, song->second), {}};
    }

private:
    FakeMusicWorld& m_world;
};

// Finds the entry in force at time: upper_bound gives the first key after time, and its
// predecessor applies. With tempos {0:120, 960:90}, time 500 gives 120 and time 960 gives 90. A
// time before every key falls back to the first entry. The map must not be empty; FakeSong's
// defaults hold a key 0.
template <typename Map> auto inForceAt(const Map& map, MusicTime time) {
    auto next = map.upper_bound(time);
    return next == map.begin() ? next->second : std::prev(next)->second;
}

class FakePerformance : public MusicPerformance {
public:
    explicit FakePerformance(FakeMusicWorld& world) : m_world(world) {}
    // Clears the playing state only if this performance started it, so dropping an old performance
    // after a rebuild leaves a newer one's song alone.
    ~FakePerformance() override {
        if (m_playingHere == m_world.playingId) {
            m_world.playingId = 0;
        }
    }
    void initialise() override { m_world.calls.push_back("initialise"); }
    std::int32_t portCount() override { return static_cast<std::int32_t>(m_world.ports.size()); }
    // Ports are numbered from 1, so port n reads ports[n-1]; at throws for a number out of range.
    std::string portName(std::int32_t port) override { return m_world.ports.at(static_cast<std::size_t>(port - 1)); }
    // Only port 0, the default output, records the stack given by useSoundFonts and loads its
    // layers; a layer loads if its path is in soundFontFiles. Any other port leaves the load
    // result empty, so useSoundFonts must come before selectPort to matter.
    void selectPort(std::int32_t port, std::int32_t groups) override {
        m_world.selectedPort = port;
        m_soundFonts = {};
        if (port == 0) {
            m_world.soundFontStacks.push_back(m_stack);
            m_soundFonts = loadSoundFontLayers(
                m_stack, [this](const std::string& path) { return m_world.soundFontFiles.count(path) > 0; });
        }
        m_world.calls.push_back("selectPort " + std::to_string(port) + " " + std::to_string(groups));
    }
    void useSoundFonts(const SoundFontStack& stack) override { m_stack = stack; }
    SoundFontStackLoad soundFonts() const override { return m_soundFonts; }
    MusicOutputStatus outputStatus() const override { return m_world.status; }
    void setAutomaticInstrumentDownload(bool) override { m_world.calls.push_back("setAutomaticInstrumentDownload"); }
    void setMasterVolume(std::int32_t volume) override {
        m_world.calls.push_back("setMasterVolume " + std::to_string(volume));
    }
    std::shared_ptr<MusicSegmentState> play(const std::shared_ptr<MusicSegment>& segment) override {
        // An Unavailable output refuses to play and records no call, which lets tests simulate a
        // device that cannot play.
        if (m_world.status.kind == MusicOutputStatus::Kind::Unavailable) {
            return nullptr;
        }
        // The segment must be one this fake loader made; the cast relies on it.
        const auto& fake = static_cast<const FakeSegment&>(*segment);
        m_world.calls.push_back("play " + std::to_string(fake.startPoint));
        m_lastSong = fake.song;
        // Ids come from a counter that starts at 1, so 0 keeps meaning nothing plays; the new id
        // becomes both the world's and this performance's.
        m_playingHere = m_world.playingId = ++m_world.lastStateId;
        return std::make_shared<FakeSegmentState>(m_playingHere, segment.get(), m_world.musicTime);
    }
    void stop(const MusicSegment*, const MusicSegmentState* state) override {
        m_world.calls.push_back(state ? "stop state" : "stop segment");
        // Given a state, it stops only if that state is the one playing; without one, only if this
        // performance's play is current.
        if (state ? playing(state) : playingHere()) {
            m_world.playingId = 0;
        }
    }
    bool isPlaying(const MusicSegment*, const MusicSegmentState* state) const override {
        return state ? playing(state) : playingHere();
    }
    MusicTime musicTime() const override { return m_world.musicTime; }
    double tempoAt(MusicTime time) const override { return inForceAt(m_lastSong.tempos, time); }
    MusicTimeSignature timeSignatureAt(MusicTime time) const override { return inForceAt(m_lastSong.signatures, time); }

private:
    bool playing(const MusicSegmentState* state) const {
        // The state must be a FakeSegmentState from this fake's play.
        return static_cast<const FakeSegmentState*>(state)->id == m_world.playingId && m_world.playingId != 0;
    }
    bool playingHere() const { return m_world.playingId != 0 && m_playingHere == m_world.playingId; }

    FakeMusicWorld& m_world;
    FakeSong m_lastSong;
    // -1 matches no id ever handed out, so a performance that never played owns no playing state.
    int m_playingHere = -1;
    SoundFontStack m_stack;
    SoundFontStackLoad m_soundFonts;
};

class FakeRoot : public MusicRoot {
public:
    explicit FakeRoot(FakeMusicWorld& world) : m_world(world) {}
    std::shared_ptr<MusicLoader> createLoader() override { return std::make_shared<FakeLoader>(m_world); }
    std::shared_ptr<MusicPerformance> createPerformance() override {
        return std::make_shared<FakePerformance>(m_world);
    }

private:
    FakeMusicWorld& m_world;
};

} // namespace

int FakeMusicWorld::count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// Each root raises rootsCreated, which tests read to tell that the engine was rebuilt.
std::shared_ptr<MusicRoot> FakeMusicSystem::createRoot() {
    ++world.rootsCreated;
    world.calls.push_back("createRoot");
    return std::make_shared<FakeRoot>(world);
}

} // namespace merovin::test
