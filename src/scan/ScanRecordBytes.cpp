/*
 * Turns a ScanRecord into bytes and back. eachStoredField walks the record's fields with either a
 * Writer or a Reader, so both sides see the fields in the same order. Integers are written
 * little-endian at their own width, and each bool is one byte, 0 or 1. Strings and vector<bool>
 * get a uint32 count first, while fixed arrays get none. Decoding fails on any shortfall, on a
 * flag byte above 1, or on bytes left over.
 */
#include "scan/ScanRecordBytes.h"

#include "scan/LittleEndian.h"

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace merovin {

namespace {

class Writer {
public:
    explicit Writer(std::string& out) : m_out(out) {}

    template <class Integer>
    requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>) void operator()(Integer value) {
        // Shifting the unsigned copy brings in no sign bits, so an int32 of -1 gives FF FF FF FF.
        auto bits = static_cast<std::make_unsigned_t<Integer>>(value);
        for (std::size_t i = 0; i < sizeof(Integer); ++i) {
            m_out += static_cast<char>(bits & 0xFF);
            bits = static_cast<decltype(bits)>(bits >> 8);
        }
    }
    void operator()(bool flag) { m_out += flag ? '\1' : '\0'; }
    void operator()(const std::string& text) {
        (*this)(static_cast<std::uint32_t>(text.size()));
        m_out += text;
    }
    // N is known to both sides, so no count is written.
    template <std::size_t N> void operator()(const std::array<bool, N>& flags) {
        for (const bool flag : flags) {
            (*this)(flag);
        }
    }
    void operator()(const std::vector<bool>& flags) {
        (*this)(static_cast<std::uint32_t>(flags.size()));
        for (const bool flag : flags) {
            (*this)(flag);
        }
    }

private:
    std::string& m_out;
};

// Reads what Writer wrote; the first shortfall or impossible value makes ok false for good.
class Reader {
public:
    explicit Reader(std::string_view in) : m_in(in) {}

    template <class Integer>
    requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>) void operator()(Integer& value) {
        if (!take(sizeof(Integer))) {
            return;
        }
        // littleEndianAt reads the bytes wherever they lie. The cast turns the unsigned value back
        // to the field's type.
        value = static_cast<Integer>(littleEndianAt<std::make_unsigned_t<Integer>>(m_in.data() + m_at));
        m_at += sizeof(Integer);
    }
    void operator()(bool& flag) {
        if (take(1)) {
            flag = nextFlag();
        }
    }
    void operator()(std::string& text) {
        std::uint32_t size = 0;
        (*this)(size);
        // If reading size fell short, ok is already false, so this returns false and text stays as
        // it was.
        if (!take(size)) {
            return;
        }
        text.assign(m_in.substr(m_at, size));
        m_at += size;
    }
    // Flags are checked for their room once, not one by one.
    template <std::size_t N> void operator()(std::array<bool, N>& flags) {
        if (!take(N)) {
            return;
        }
        for (bool& flag : flags) {
            flag = nextFlag();
        }
    }
    void operator()(std::vector<bool>& flags) {
        std::uint32_t size = 0;
        (*this)(size);
        if (!take(size)) {
            return;
        }
        // The count has been checked against the bytes left, so it is at most the input's size.
        flags.assign(size, false);
        for (std::size_t i = 0; i < size; ++i) {
            flags[i] = nextFlag();
        }
    }

    bool atEnd() const { return m_at == m_in.size(); }
    bool ok = true;

private:
    // The flag at the next byte, which take has found room for.
    bool nextFlag() {
        const auto byte = static_cast<unsigned char>(m_in[m_at++]);
        // A byte such as 2 makes ok false for good, even though a flag is still returned.
        ok = ok && byte <= 1;
        return byte == 1;
    }
    // False (and ok false) when fewer than count bytes are left.
    bool take(std::size_t count) {
        // The subtraction cannot wrap, because m_at only advances past room that take has
        // confirmed.
        ok = ok && m_in.size() - m_at >= count;
        return ok;
    }

    std::string_view m_in;
    std::size_t m_at = 0;
};

} // namespace

std::string encodeScanRecord(const ScanRecord& record) {
    std::string bytes;
    Writer writer(bytes);
    eachStoredField(record, writer);
    return bytes;
}

bool decodeScanRecord(std::string_view bytes, ScanRecord& record) {
    Reader reader(bytes);
    eachStoredField(record, reader);
    // After a failure the record may be partly overwritten. Trailing bytes also count as a
    // failure.
    return reader.ok && reader.atEnd();
}

} // namespace merovin
