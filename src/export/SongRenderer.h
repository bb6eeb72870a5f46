#pragma once

#include "export/AudioFormat.h"

#include <memory>
#include <string>

namespace merovin {

// One song being rendered into an audio file, a piece at a time, so that the caller can show
// the progress and stop between two pieces.
class SongRender {
public:
    enum class Step { More, Done, Failed };

    virtual ~SongRender() = default;
    // Renders and writes the next piece.
    virtual Step step() = 0;
    // How much of the song is rendered, from 0 to 1.
    virtual double fraction() const = 0;
    // After the last step: completes the file. Empty when it is complete, else why not.
    virtual std::string finish() = 0;
    // Why the last step failed, in the user's words.
    virtual const std::string& error() const = 0;
};

// Renders songs offline into audio files. The program's renderer plays them through the
// synthesizer as playback does; tests pass a fake.
class SongRenderer {
public:
    struct Started {
        std::unique_ptr<SongRender> render; // null when the song cannot be rendered
        std::string error;                  // why not, in the user's words
    };

    virtual ~SongRenderer() = default;
    // Starts rendering the song file at songPath (native bytes) into fd, a new empty file open
    // for writing. The caller keeps fd and closes it once the render is finished or dropped.
    virtual Started start(const std::string& songPath, AudioFormat format, int fd) = 0;
};

} // namespace merovin
