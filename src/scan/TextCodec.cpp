/*
 * Turns raw name and title bytes into UTF-8 for display. Bytes are checked as UTF-8 sequence by
 * sequence, or read as GBK through a pair of iconv converters kept per thread. displayText picks
 * among these: valid UTF-8 as it is, else a GBK reading with no replaced byte, else UTF-8 with
 * U+FFFD for each bad byte. When the GBK converter refuses a double-byte code, the GB18030
 * converter gets one try at those two bytes before a single byte is replaced.
 */
#include "scan/TextCodec.h"

#include <cerrno>
#include <iconv.h>

namespace merovin {

namespace {

// U+FFFD in UTF-8.
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// Lead byte 81..FE and trail byte 40..FE but 7F: the shape of every double-byte code of code
// page 936.
bool doubleByteShape(const char* pair) {
    const auto lead = static_cast<unsigned char>(pair[0]);
    const auto trail = static_cast<unsigned char>(pair[1]);
    return lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
}

// One converter per thread, opened on first use: opening it costs far more than a title.
class GbkConverter {
public:
    // Either handle is (iconv_t)-1 when iconv_open fails; the destructor closes only the ones that
    // opened.
    GbkConverter() : m_handle(::iconv_open("UTF-8", "GBK")), m_privateUse(::iconv_open("UTF-8", "GB18030")) {}
    ~GbkConverter() {
        for (const iconv_t handle : {m_handle, m_privateUse}) {
            if (handle != invalidHandle()) {
                ::iconv_close(handle);
            }
        }
    }
    // Not copyable, so each handle is closed exactly once.
    GbkConverter(const GbkConverter&) = delete;
    GbkConverter& operator=(const GbkConverter&) = delete;

    // Converts all of bytes; returns how many bytes had to be replaced by U+FFFD.
    std::size_t convert(std::string_view bytes, std::string& out) {
        std::size_t replaced = 0;
        ::iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        // iconv takes a non-const char** but only reads the input through it.
        auto* in = const_cast<char*>(bytes.data());
        auto inLeft = bytes.size();
        while (inLeft > 0) {
            char chunk[256];
            auto* outPtr = chunk;
            auto outLeft = sizeof chunk;
            // iconv moves in and inLeft forward and fills at most the 256-byte chunk; what it
            // wrote is appended before the result is checked, so no output is lost on an error.
            const auto result = ::iconv(m_handle, &in, &inLeft, &outPtr, &outLeft);
            out.append(chunk, static_cast<std::size_t>(outPtr - chunk));
            // Success, or a full chunk (E2BIG), means going on with a fresh chunk; any other error
            // leaves in at the byte iconv could not read.
            if (result != static_cast<std::size_t>(-1) || errno == E2BIG) {
                continue;
            }
            // The two bytes at the stopping point are first tried as a private-use code; on
            // success both are consumed.
            if (inLeft >= 2 && convertPrivateUse(in, out)) {
                in += 2;
                inLeft -= 2;
                continue;
            }
            // Otherwise only one byte is replaced and reading resumes at the next. For B0 20, the
            // trail 20 fails the double-byte shape, so B0 becomes U+FFFD and 20 is read again as a
            // space.
            out += ReplacementCharacter;
            ++in;
            --inLeft;
            ++replaced;
        }
        return replaced;
    }

private:
    static iconv_t invalidHandle() { return reinterpret_cast<iconv_t>(-1); }

    // iconv's GBK refuses the codes that code page 936 gives to private-use characters (its
    // user-defined areas and some unassigned cells); GB18030 reads them as code page 936 does
    // (a few as the characters assigned to them since), so the text after them stays in step.
    bool convertPrivateUse(const char* pair, std::string& out) {
        if (!doubleByteShape(pair)) {
            return false;
        }
        ::iconv(m_privateUse, nullptr, nullptr, nullptr, nullptr);
        auto* in = const_cast<char*>(pair);
        std::size_t inLeft = 2;
        // Eight bytes hold the UTF-8 of any one character, which takes at most four.
        char character[8];
        auto* outPtr = character;
        auto outLeft = sizeof character;
        // Fails when iconv errors or leaves a byte unread (for instance when GB18030 takes the
        // pair as the start of a four-byte code), so success always consumes exactly the two
        // bytes.
        if (::iconv(m_privateUse, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
            return false;
        }
        out.append(character, static_cast<std::size_t>(outPtr - character));
        return true;
    }

    iconv_t m_handle;
    iconv_t m_privateUse;
};

std::size_t decodeGbkCounting(std::string_view bytes, std::string& out) {
    // thread_local: each thread opens its own converters on its first call, and no iconv state is
    // shared between threads.
    thread_local GbkConverter converter;
    return converter.convert(bytes, out);
}

// Copies each well-formed sequence and puts one U+FFFD for each byte that starts none.
std::string utf8WithReplacements(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto length = utf8SequenceLength(bytes, i);
        if (length == 0) {
            out += ReplacementCharacter;
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

} // namespace

// Needs i < bytes.size(). Leads C2..DF give 2 bytes, E0..EF 3, F0..F4 4; C0, C1, F5..FF and lone
// continuation bytes 80..BF give 0. The second-byte limits shut out overlong forms, surrogates and
// code points above U+10FFFF: ED A0 80 fails because A0 is above 9F.
std::size_t utf8SequenceLength(std::string_view bytes, std::size_t i) {
    const auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const auto lead = byteAt(i);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        return 0;
    }
    // The length is checked before any byte after the lead is read, so a sequence cut off by the
    // end of the input gives 0.
    if (i + length > bytes.size() || byteAt(i + 1) < low || byteAt(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byteAt(i + k) < 0x80 || byteAt(i + k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// length must be 1..4, as utf8SequenceLength returns it. E4 B8 AD: 4, then 4<<6|38 = 0x138, then
// 0x138<<6|2D = U+4E2D.
char32_t utf8CodePointAt(std::string_view bytes, std::size_t i, std::size_t length) {
    static constexpr unsigned char LeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t value = static_cast<unsigned char>(bytes[i]) & LeadMask[length];
    for (std::size_t k = 1; k < length; ++k) {
        value = value << 6 | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    }
    return value;
}

std::string decodeGbk(std::string_view bytes) {
    std::string out;
    // The count of replaced bytes is dropped here.
    decodeGbkCounting(bytes, out);
    return out;
}

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto length = utf8SequenceLength(bytes, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string displayText(std::string_view bytes) {
    // Pure ASCII is valid UTF-8, so it is returned unchanged.
    if (isValidUtf8(bytes)) {
        return std::string(bytes);
    }
    std::string gbk;
    // The GBK reading is used only when no byte had to be replaced.
    if (decodeGbkCounting(bytes, gbk) == 0) {
        return gbk;
    }
    return utf8WithReplacements(bytes);
}

} // namespace merovin
