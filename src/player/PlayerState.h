#pragma once

#include "player/MusicEngine.h"

#include <memory>
#include <string>

namespace merovin {

// The player's bookkeeping between handlers. Music times are engine ticks.
struct PlayerState {
    std::string PlayerFile; // row key of the file the player works on; empty when none
    bool Paused = false;
    MusicTime StartOffset = 0;    // segment time at which the current run began
    MusicTime StateStartTime = 0; // music time at which the current segment state started
    MusicTime LastMusicTime = 0;  // music time read at the previous progress tick
    MusicTime SegmentLength = 0;
    float PlayStartClock = 0.0F; // seconds since midnight at which the current run began
    float PlayedSeconds = 0.0F;  // earlier runs of the same song
    float RunSeconds = 0.0F;
    double CurrentTempo = 0.0;
    double FirstTempo = 0.0; // 0: none read yet
    bool TempoChanged = false;
    MusicTimeSignature TimeSignature{0, 0, 0, 0};
};

// The engine objects the player holds; each is present or absent.
struct MusicEngine {
    std::shared_ptr<merovin::MusicRoot> MusicRoot;
    std::shared_ptr<merovin::MusicLoader> MusicLoader;
    std::shared_ptr<merovin::MusicPerformance> MusicPerformance;
    std::shared_ptr<merovin::MusicSegment> MusicSegment;
    std::shared_ptr<merovin::MusicSegmentState> MusicSegmentState;
};

} // namespace merovin
