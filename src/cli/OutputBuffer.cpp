/*
 * Holds the run's output text and passes it in large blocks to a file descriptor, keeping the
 * first write error.
 */
#include "cli/OutputBuffer.h"

#include <cerrno>
#include <unistd.h>

namespace merovin {

int FileDescriptorSink::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(m_fd, bytes.data(), bytes.size());
        // An interrupted call is retried; a short write drops the bytes that went out and loops
        // for the rest.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

OutputBuffer::OutputBuffer(OutputSink& sink) : m_sink(sink) {
    m_text.reserve(FlushSize * 2);
}

int OutputBuffer::flush() {
    // After a failure nothing more is written, yet the text is still cleared so it does not pile
    // up.
    if (m_error == 0 && !m_text.empty()) {
        m_error = m_sink.write(m_text);
    }
    m_text.clear();
    return m_error;
}

void appendNumber(std::string& out, std::int64_t value) {
    // NumberRoom of 20 fits the longest int64, -9223372036854775808, which is exactly 20
    // characters.
    char digits[NumberRoom];
    out.append(digits, putNumber(digits, value));
}

} // namespace merovin
