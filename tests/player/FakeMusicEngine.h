#pragma once

#include "player/MusicEngine.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace merovin::test {

// A song the fake loader knows: its length and its tempo and signature maps (segment time).
struct FakeSong {
    MusicTime length = 0;
    std::map<MusicTime, double> tempos{{0, 120.0}};
    std::map<MusicTime, MusicTimeSignature> signatures{{0, MusicTimeSignature{}}};
};

// What every fake engine object shares: the script the test writes and the record of calls.
struct FakeMusicWorld {
    std::vector<std::string> ports;
    std::map<std::string, FakeSong> songs; // by path; any other path fails to load
    MusicOutputStatus status;
    std::set<std::string> soundFontFiles;        // the SoundFonts that load; any other fails
    std::vector<SoundFontStack> soundFontStacks; // each stack the default output was set up with
    std::vector<std::string> keptSoundFonts;     // the last paths the engine was told to keep
    MusicTime musicTime = 0;                     // driven by the test
    std::vector<std::string> calls;
    int rootsCreated = 0;
    int selectedPort = -1;
    int playingId = 0; // the segment state that plays; 0 for none
    int lastStateId = 0;

    void endSong() { playingId = 0; }
    int count(const std::string& call) const;
};

class FakeMusicSystem : public MusicSystem {
public:
    FakeMusicWorld world;
    std::shared_ptr<MusicRoot> createRoot() override;
    void keepSoundFonts(const std::vector<std::string>& paths) override { world.keptSoundFonts = paths; }
};

} // namespace merovin::test
