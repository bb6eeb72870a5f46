#include "text/CodePageDecoder.h"

#include "text/Utf8.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <memory>

namespace merovin {

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

iconv_t invalidHandle() {
    return reinterpret_cast<iconv_t>(-1);
}

class Iconv {
public:
    explicit Iconv(const char* from) : m_handle(from ? ::iconv_open("UTF-8", from) : invalidHandle()) {}
    ~Iconv() {
        if (m_handle != invalidHandle()) {
            ::iconv_close(m_handle);
        }
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool open() const { return m_handle != invalidHandle(); }

    // Converts as much as it can; false when it stopped at a byte it cannot read.
    bool convert(const char*& in, std::size_t& inLeft, std::string& out) {
        ::iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            char chunk[256];
            auto* outPtr = chunk;
            auto outLeft = sizeof chunk;
            auto* from = const_cast<char*>(in);
            const auto result = ::iconv(m_handle, &from, &inLeft, &outPtr, &outLeft);
            in = from;
            out.append(chunk, static_cast<std::size_t>(outPtr - chunk));
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
                return false;
            }
        }
        return true;
    }

private:
    iconv_t m_handle;
};

// Lead byte 81..FE and trail byte 40..FE but 7F: the shape of every double-byte code of code
// page 936.
bool gbkShape(unsigned char lead, unsigned char trail) {
    return lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
}

// Code page 950 gives its user-defined rows to private-use characters, 157 cells a row (trail
// bytes 40..7E and A1..FE), row after row: FA..FE from U+E000, 8E..A0 from U+E311, 81..8D from
// U+EEB8. (C6A1..C8FE, from U+F6B1, iconv reads itself.) 0 for any other pair.
char32_t big5UserDefined(unsigned char lead, unsigned char trail) {
    const bool trailValid = (trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE);
    if (!trailValid) {
        return 0;
    }
    const char32_t cell = trail <= 0x7E ? trail - 0x40 : trail - 0xA1 + 63;
    const struct {
        unsigned char first, last;
        char32_t start;
    } areas[] = {{0xFA, 0xFE, 0xE000}, {0x8E, 0xA0, 0xE311}, {0x81, 0x8D, 0xEEB8}};
    for (const auto& area : areas) {
        if (lead >= area.first && lead <= area.last) {
            return area.start + (lead - area.first) * 157 + cell;
        }
    }
    return 0;
}

// One code page's converters. The first reads the code page; a code it refuses may still be one
// of the page's user-defined codes, which the second converter or a formula reads.
class Converter {
public:
    explicit Converter(CodePage page)
        : m_page(page), m_main(mainName(page)), m_privateUse(page == CodePage::Gbk ? "GB18030" : nullptr) {}

    // Appends what the page's own converter reads of bytes; false, with out unchanged, when it does
    // not read all of them.
    bool readWhole(std::string_view bytes, std::string& out) {
        const std::size_t size = out.size();
        const char* in = bytes.data();
        std::size_t inLeft = bytes.size();
        if (m_main.open() && m_main.convert(in, inLeft, out) && inLeft == 0) {
            return true;
        }
        out.resize(size);
        return false;
    }

    std::size_t convert(std::string_view bytes, std::string& out) {
        std::size_t replaced = 0;
        while (!bytes.empty()) {
            // Big5's 0x80 never belongs to a character, though iconv reads it as U+0080.
            const std::size_t segment = m_page == CodePage::Big5 ? bytes.find('\x80') : std::string_view::npos;
            replaced += convertSegment(bytes.substr(0, segment), out);
            if (segment == std::string_view::npos) {
                break;
            }
            out += ReplacementCharacter;
            ++replaced;
            bytes.remove_prefix(segment + 1);
        }
        return replaced;
    }

private:
    static const char* mainName(CodePage page) {
        static constexpr std::array<const char*, 4> Names{"GBK", "CP932", "BIG5", "CP1252"};
        return Names[static_cast<std::size_t>(page)];
    }

    std::size_t convertSegment(std::string_view bytes, std::string& out) {
        std::size_t replaced = 0;
        const char* in = bytes.data();
        std::size_t inLeft = bytes.size();
        while (inLeft > 0) {
            if (m_main.open() && m_main.convert(in, inLeft, out)) {
                break;
            }
            if (inLeft >= 2 && convertUserDefined(in, out)) {
                in += 2;
                inLeft -= 2;
                continue;
            }
            out += ReplacementCharacter;
            ++in;
            --inLeft;
            ++replaced;
        }
        return replaced;
    }

    bool convertUserDefined(const char* pair, std::string& out) {
        const auto lead = static_cast<unsigned char>(pair[0]);
        const auto trail = static_cast<unsigned char>(pair[1]);
        if (m_page == CodePage::Big5) {
            const char32_t code = big5UserDefined(lead, trail);
            if (code != 0) {
                appendUtf8(out, code);
            }
            return code != 0;
        }
        // iconv's GBK refuses the codes that code page 936 gives to private-use characters (its
        // user-defined areas and some unassigned cells); GB18030 reads them as code page 936 does
        // (a few as the characters assigned to them since), so the text after them stays in step.
        if (m_page != CodePage::Gbk || !gbkShape(lead, trail)) {
            return false;
        }
        const char* in = pair;
        std::size_t inLeft = 2;
        std::string character;
        if (!m_privateUse.convert(in, inLeft, character) || inLeft != 0) {
            return false;
        }
        out += character;
        return true;
    }

    CodePage m_page;
    Iconv m_main;
    Iconv m_privateUse;
};

// Code page 936's double-byte characters, each read by the converter once: a table of every lead
// and trail byte pair, filled as pairs are met, so that a title costs lookups instead of a
// converter call. The page has no state: a pair reads the same wherever it stands.
class GbkPairs {
public:
    // The pair's UTF-8, or empty when the converter does not read it as one character.
    std::string_view read(unsigned char lead, unsigned char trail, Converter& converter) {
        if (lead < FirstLead || lead > LastLead || trail < FirstTrail || trail > LastTrail) {
            return {};
        }
        Character& character = m_pairs[(lead - FirstLead) * TrailCount + (trail - FirstTrail)];
        if (character.size == Unread) {
            fill(character, lead, trail, converter);
        }
        return {character.utf8.data(), character.size == Refused ? 0 : std::size_t{character.size}};
    }

private:
    static constexpr unsigned FirstLead = 0x81, LastLead = 0xFE, FirstTrail = 0x40, LastTrail = 0xFE;
    static constexpr unsigned TrailCount = LastTrail - FirstTrail + 1;
    static constexpr std::uint8_t Unread = 0, Refused = 0xFF;

    struct Character {
        std::array<char, 3> utf8{}; // the page's characters are all in the first 65,536
        std::uint8_t size = Unread;
    };

    static void fill(Character& character, unsigned char lead, unsigned char trail, Converter& converter) {
        const char pair[] = {static_cast<char>(lead), static_cast<char>(trail)};
        std::string utf8;
        character.size = Refused;
        if (converter.readWhole({pair, 2}, utf8) && !utf8.empty() && utf8.size() <= character.utf8.size() &&
            utf8SequenceLength(utf8, 0) == utf8.size()) {
            std::copy(utf8.begin(), utf8.end(), character.utf8.begin());
            character.size = static_cast<std::uint8_t>(utf8.size());
        }
    }

    std::array<Character, (LastLead - FirstLead + 1) * TrailCount> m_pairs{};
};

// ASCII and the pairs the table knows, then from the first other byte on, the converter.
std::size_t decodeGbk(std::string_view bytes, std::string& out, Converter& converter, GbkPairs& pairs) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t ascii = i;
        while (i < bytes.size() && byteAt(i) < 0x80) {
            ++i;
        }
        out.append(bytes, ascii, i - ascii);
        const std::string_view character =
            i + 1 < bytes.size() ? pairs.read(byteAt(i), byteAt(i + 1), converter) : std::string_view();
        if (character.empty()) {
            break;
        }
        out += character;
        i += 2;
    }
    return i < bytes.size() ? converter.convert(bytes.substr(i), out) : 0;
}

} // namespace

std::size_t decodeCodePage(CodePage page, std::string_view bytes, std::string& out) {
    // Every one of these code pages reads the bytes below 0x80 as ASCII, the whole of most titles.
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        out += bytes;
        return 0;
    }
    // One set of converters per thread, opened on first use: opening one costs far more than a title.
    thread_local std::array<std::unique_ptr<Converter>, 4> converters;
    auto& converter = converters[static_cast<std::size_t>(page)];
    if (!converter) {
        converter = std::make_unique<Converter>(page);
    }
    if (page == CodePage::Gbk) {
        thread_local std::unique_ptr<GbkPairs> pairs;
        if (!pairs) {
            pairs = std::make_unique<GbkPairs>();
        }
        return decodeGbk(bytes, out, *converter, *pairs);
    }
    return converter->convert(bytes, out);
}

} // namespace merovin
