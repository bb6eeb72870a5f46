#pragma once

#include "player/SoundFontStack.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace merovin {

// Music time is a signed 32-bit count of ticks, 768 to the quarter note, on every object below.
using MusicTime = std::int32_t;
inline constexpr MusicTime TicksPerQuarter = 768;

struct MusicTimeSignature {
    MusicTime time = 0;               // where this signature took effect
    std::uint8_t beatsPerMeasure = 4; // 6 in 6/8
    std::uint8_t beatNoteValue = 4;   // 8 in 6/8
    std::int16_t gridsPerBeat = 4;
};

// One playing instance of a segment, made by MusicPerformance::play.
class MusicSegmentState {
public:
    virtual ~MusicSegmentState() = default;
    // The performance's music time at which this instance started playing.
    virtual MusicTime startTime() const = 0;
};

// A loaded song. Its flags and start point take effect at the next play.
class MusicSegment {
public:
    virtual ~MusicSegment() = default;
    virtual void treatAsStandardMidiFile() = 0;
    // false: the song's own time signatures are ignored and 4/4 is reported.
    virtual void letSongSetTimeSignature(bool enabled) = 0;
    // false: the song's own tempo changes are ignored and it plays at 120 beats per minute.
    virtual void letSongSetTempo(bool enabled) = 0;
    virtual void setStartPoint(MusicTime start) = 0;
    // The song's length in music time (the end of its longest track).
    virtual MusicTime length() const = 0;
};

struct SegmentLoadResult {
    std::shared_ptr<MusicSegment> segment; // null when the file could not be loaded
    std::string error;                     // why not, for the user
};

class MusicLoader {
public:
    virtual ~MusicLoader() = default;
    // A Standard MIDI File or a RIFF-wrapped one becomes one segment; path is native bytes.
    virtual SegmentLoadResult loadSegment(const std::string& path) = 0;
};

// Whether the output chosen by selectPort can sound. Beyond the operations the player's
// algorithms use, the player asks this once per load so that a silent or missing output is
// reported to the user instead of playing without a word.
struct MusicOutputStatus {
    enum class Kind {
        Ready,      // sounds
        Silent,     // plays and keeps time, but nothing is heard (reason says what is missing)
        Unavailable // cannot play at all (reason says why)
    };
    Kind kind = Kind::Ready;
    std::string reason;
};

// Plays segments on one output port and keeps the music time. Life cycle: made by a root,
// initialise, then port listing and selectPort; play/stop/isPlaying any number of times after.
// Dropping the last reference stops whatever plays and closes the port.
class MusicPerformance {
public:
    virtual ~MusicPerformance() = default;

    // Works without a sound-device object or window.
    virtual void initialise() = 0;
    // Output ports are numbered 1..portCount(); 0 is the default output.
    virtual std::int32_t portCount() = 0;
    virtual std::string portName(std::int32_t port) = 0;
    // Later playback sounds on this port; channelGroups is how many 16-channel groups to allot.
    virtual void selectPort(std::int32_t port, std::int32_t channelGroups) = 0;
    // The SoundFonts the default output plays with from the next selectPort on; a MIDI port
    // brings its own sounds.
    virtual void useSoundFonts(const SoundFontStack& stack) = 0;
    // What the last selectPort loaded: the files the default output plays with, bottom first, and
    // the chosen ones that failed. Empty on a MIDI port.
    virtual SoundFontStackLoad soundFonts() const = 0;
    virtual MusicOutputStatus outputStatus() const = 0;
    // Instruments a song needs are made available without further calls.
    virtual void setAutomaticInstrumentDownload(bool enabled) = 0;
    // Hundredths of a decibel, 0 or below.
    virtual void setMasterVolume(std::int32_t hundredthsOfDecibel) = 0;

    // Starts the segment at once from its start point, with the state (programs, controllers,
    // resets) in force there. Null when the output cannot play.
    virtual std::shared_ptr<MusicSegmentState> play(const std::shared_ptr<MusicSegment>& segment) = 0;
    // Stops at once and silences every channel. state null: every instance of segment.
    virtual void stop(const MusicSegment* segment, const MusicSegmentState* state) = 0;
    // False once the instance has played to its end or was stopped. segment may be null.
    virtual bool isPlaying(const MusicSegment* segment, const MusicSegmentState* state) const = 0;
    // Counts on while a segment plays, on the same scale as MusicSegmentState::startTime.
    virtual MusicTime musicTime() const = 0;
    // The tempo in force at a point of the segment last played (segment time, not music time),
    // beats per minute.
    virtual double tempoAt(MusicTime segmentTime) const = 0;
    // The time signature in force at a point of the segment last played.
    virtual MusicTimeSignature timeSignatureAt(MusicTime segmentTime) const = 0;
};

class MusicRoot {
public:
    virtual ~MusicRoot() = default;
    virtual std::shared_ptr<MusicLoader> createLoader() = 0;
    virtual std::shared_ptr<MusicPerformance> createPerformance() = 0;
};

// The engine itself: every set-up starts from a fresh root.
class MusicSystem {
public:
    virtual ~MusicSystem() = default;
    virtual std::shared_ptr<MusicRoot> createRoot() = 0;
    // The SoundFonts songs may ask for from now on: the engine may free any other it holds once
    // no output plays with it.
    virtual void keepSoundFonts(const std::vector<std::string>&) {}
};

} // namespace merovin
