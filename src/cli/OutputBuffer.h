#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace merovin {

// Where buffered output finally goes.
class OutputSink {
public:
    virtual ~OutputSink() = default;
    // Writes all of bytes; 0, or the errno value of the failure.
    virtual int write(std::string_view bytes) = 0;
};

// An open file descriptor (standard output), written with write(2) so that every failure is seen.
class FileDescriptorSink : public OutputSink {
public:
    explicit FileDescriptorSink(int fd) : m_fd(fd) {}
    int write(std::string_view bytes) override;

private:
    int m_fd;
};

// One buffer for a whole run: writers append to text() and call recordDone(), which passes the
// text on in large blocks, so a record costs no allocation and no system call of its own. The
// first failure sticks: later text is dropped and error() keeps saying why.
class OutputBuffer {
public:
    explicit OutputBuffer(OutputSink& sink);

    std::string& text() { return m_text; }
    // Room for at most size more bytes at the end of the text, to be written through the pointer
    // (put, putNumber, writeJsonString) and then kept up to where the writing ended: one size
    // check for a record's many pieces.
    char* room(std::size_t size) {
        const std::size_t used = m_text.size();
        m_text.resize(used + size);
        return m_text.data() + used;
    }
    void keepUpTo(const char* end) { m_text.resize(static_cast<std::size_t>(end - m_text.data())); }
    // Passes the text on once enough has gathered.
    void recordDone() {
        if (m_text.size() >= FlushSize) {
            flush();
        }
    }
    // Passes every byte on; returns error().
    int flush();
    int error() const { return m_error; }

private:
    static constexpr std::size_t FlushSize = std::size_t{64} << 10;

    OutputSink& m_sink;
    std::string m_text;
    int m_error = 0;
};

// Appends the decimal digits of value.
void appendNumber(std::string& out, std::int64_t value);

// Writing into room made beforehand: text as it is, and the decimal digits of a number, which
// take at most NumberRoom bytes; each returns the end of what it wrote.
inline char* put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}
inline constexpr std::size_t NumberRoom = 20;
inline char* putNumber(char* at, std::int64_t value) {
    return std::to_chars(at, at + NumberRoom, value).ptr;
}

} // namespace merovin
