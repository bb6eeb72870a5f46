#pragma once

#include "export/AudioFormat.h"
#include "i18n/Text.h"

#include <string>

struct sf_private_tag;

namespace merovin {

// Writes stereo audio into an open file through libsndfile: 16-bit WAV, 16-bit FLAC or Ogg
// Vorbis. The file descriptor stays the caller's to close, after close() here.
class SoundFileWriter {
public:
    SoundFileWriter(int fd, AudioFormat format, int sampleRate);
    ~SoundFileWriter();
    SoundFileWriter(const SoundFileWriter&) = delete;
    SoundFileWriter& operator=(const SoundFileWriter&) = delete;

    // Empty when the file is open for writing, else why not.
    const std::string& error() const { return m_error; }
    // Interleaved samples between -1 and 1; false (and error() says why) when not all were written.
    bool write(const float* interleaved, int frames);
    // Completes the file (headers, last pages); empty when it is complete, else why not.
    std::string close();

private:
    std::string failure(i18n::Text what) const;

    sf_private_tag* m_file = nullptr;
    std::string m_error;
};

} // namespace merovin
