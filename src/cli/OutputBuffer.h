#pragma once

#include <cstdint>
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

} // namespace merovin
