/*
 * Converts between engine ticks, seconds and slider positions, and formats tempo and time
 * signature.
 */
#include "player/ProgressMath.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace merovin {

MusicTime positionInSegment(MusicTime lastMusicTime, MusicTime stateStartTime, MusicTime startOffset) {
    // Unsigned arithmetic wraps instead of overflowing: last 10, start -6 and offset 100 give 116.
    const auto sum = static_cast<std::uint32_t>(lastMusicTime) - static_cast<std::uint32_t>(stateStartTime) +
                     static_cast<std::uint32_t>(startOffset);
    return static_cast<MusicTime>(sum);
}

float lengthFromProgress(MusicTime segmentLength, float elapsedSeconds, MusicTime position) {
    // Example: length 960, 10 seconds, position 480 give 20 seconds; the product is rounded to
    // float before the division.
    const auto product = static_cast<float>(static_cast<double>(segmentLength) * elapsedSeconds);
    const auto estimate = static_cast<float>(static_cast<double>(product) / position);
    return std::max(estimate, elapsedSeconds);
}

float lengthAtTempo(MusicTime segmentLength, double beatsPerMinute) {
    const auto ticksTimesMinute = static_cast<float>(static_cast<double>(segmentLength) * 60.0);
    // Seconds are ticks times 60 divided by beats per minute times ticks per quarter.
    const auto ticksPerMinute = static_cast<float>(beatsPerMinute * TicksPerQuarter);
    return static_cast<float>(static_cast<double>(ticksTimesMinute) / ticksPerMinute);
}

float secondsAtPosition(MusicTime target, double beatsPerMinute, float elapsedSeconds, MusicTime position) {
    if (beatsPerMinute > 0.0)
        return lengthAtTempo(target, beatsPerMinute);
    if (position <= 0)
        return 0.0F;
    // Example: 30 seconds to reach 600 ticks puts target 900 at 45 seconds.
    return static_cast<float>(static_cast<double>(elapsedSeconds) * target / position);
}

float sliderLeftAt(MusicTime position, MusicTime segmentLength) {
    const auto product = static_cast<float>(static_cast<double>(position) * 4500.0);
    // Halfway through the song gives 0.5 × 4500 − 4485 = −2235.
    const auto left = static_cast<float>(static_cast<double>(product) / segmentLength - 4485.0);
    return std::clamp(left, -4485.0F, 0.0F);
}

std::string tempoText(double beatsPerMinute) {
    char text[64];
    // The width of 5 counts the point: 7.5 gives "07.50" and 120 gives "120.00".
    std::snprintf(text, sizeof text, "%05.2f", beatsPerMinute);
    return text;
}

std::string timeSignatureText(const MusicTimeSignature& signature) {
    return std::to_string(signature.beatsPerMeasure) + "/" + std::to_string(signature.beatNoteValue);
}

} // namespace merovin
