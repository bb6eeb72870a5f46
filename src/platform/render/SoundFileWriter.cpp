/*
 * Wraps a libsndfile handle opened for two-channel writing on a descriptor the caller owns. The
 * constructor maps AudioFormat to a libsndfile format and opens the handle. write appends frames,
 * and close flushes, gathers any error and releases the handle, after which write returns false.
 * Each error text is a translated message filled with libsndfile's own description.
 */
#include "platform/render/SoundFileWriter.h"

#include "i18n/Translate.h"

#include <sndfile.h>

namespace merovin {

namespace {

// Every value other than Flac or Ogg, Wav included, falls through to 16-bit WAV.
int sndfileFormat(AudioFormat format) {
    switch (format) {
    case AudioFormat::Flac:
        return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    case AudioFormat::Ogg:
        return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    case AudioFormat::Wav:
        break;
    }
    return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
}

} // namespace

SoundFileWriter::SoundFileWriter(int fd, AudioFormat format, int sampleRate) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 2;
    info.format = sndfileFormat(format);
    // SF_FALSE tells libsndfile not to close the descriptor with the handle, so the descriptor
    // stays the caller's to close.
    m_file = sf_open_fd(fd, SFM_WRITE, &info, SF_FALSE);
    if (!m_file) {
        // With m_file null, sf_strerror reports the error of the open that just failed.
        m_error = failure(i18n::text("export", "无法创建音频文件（%1）"));
        return;
    }
    // A sample beyond full scale is clipped rather than wrapped round to the other sign.
    sf_command(m_file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

SoundFileWriter::~SoundFileWriter() {
    if (m_file) {
        sf_close(m_file);
    }
}

// libsndfile's own words say what went wrong.
std::string SoundFileWriter::failure(i18n::Text what) const {
    return i18n::format(what, std::string_view(sf_strerror(m_file)));
}

bool SoundFileWriter::write(const float* interleaved, int frames) {
    if (!m_file) {
        return false;
    }
    // A frame count short of what was asked is treated as failure.
    if (sf_writef_float(m_file, interleaved, frames) != frames) {
        m_error = failure(i18n::text("export", "写入音频文件失败（%1）"));
        return false;
    }
    return true;
}

// With no handle, because the open failed or close already ran, the error stored earlier is
// returned.
std::string SoundFileWriter::close() {
    if (!m_file) {
        return m_error;
    }
    sf_write_sync(m_file);
    const int error = sf_error(m_file);
    std::string problem =
        error != SF_ERR_NO_ERROR ? failure(i18n::text("export", "写入音频文件失败（%1）")) : std::string();
    // A failed sf_close is reported only when no earlier error was found, so the more specific
    // libsndfile message wins.
    if (sf_close(m_file) != 0 && problem.empty()) {
        problem = i18n::translated(i18n::text("export", "写入音频文件失败"));
    }
    m_file = nullptr;
    return problem;
}

} // namespace merovin
