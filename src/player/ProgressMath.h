#pragma once

#include "player/MusicEngine.h"

#include <string>

namespace merovin {

// Where the song is: music time reached since the run began, plus where the run began, in
// 32-bit wrap-around arithmetic like the engine's clock.
MusicTime positionInSegment(MusicTime lastMusicTime, MusicTime stateStartTime, MusicTime startOffset);

// Length extrapolated from progress so far, never shorter than what has already played.
float lengthFromProgress(MusicTime segmentLength, float elapsedSeconds, MusicTime position);

// Exact length of a song at one constant tempo.
float lengthAtTempo(MusicTime segmentLength, double beatsPerMinute);

// Seconds from the start of the song to target: exact at one constant tempo (beatsPerMinute
// above 0), else in proportion to the time the song took to reach position.
float secondsAtPosition(MusicTime target, double beatsPerMinute, float elapsedSeconds, MusicTime position);

// SliderFore's left edge in twips: -4485 at the start, 0 from 4485/4500 of the song on.
float sliderLeftAt(MusicTime position, MusicTime segmentLength);

// At least two integer digits and exactly two decimals: 120.00, 07.50.
std::string tempoText(double beatsPerMinute);

// Beats per measure "/" beat note value: 4/4, 6/8.
std::string timeSignatureText(const MusicTimeSignature& signature);

} // namespace merovin
