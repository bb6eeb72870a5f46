#include "i18n/CompiledTranslation.h"

#include "i18n/NumerusRules.h"
#include "text/Utf8.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace merovin::i18n {
namespace {

constexpr std::array<std::uint8_t, 16> Magic{0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                             0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// The file after the magic: blocks of a tag byte, a 32-bit length and that many bytes.
enum BlockTag : std::uint8_t {
    ContextsTag = 0x2f,
    HashesTag = 0x42,
    MessagesTag = 0x69,
    NumerusRulesTag = 0x88,
    LanguageTag = 0xa7,
};

// The fields of one message; a field absent from a message matches any value.
enum MessageTag : std::uint8_t {
    EndTag = 1,
    TranslationTag = 3,
    SkippedTag = 5,
    SourceTag = 6,
    ContextTag = 7,
    CommentTag = 8,
};

// Big-endian numbers; the caller has checked the bytes are there.
std::uint32_t read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at] << 8 | bytes[at + 1]);
}
std::uint32_t read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

// The hash lrelease keys messages and contexts by (the ELF symbol hash, never 0), over several
// texts in turn.
void continueHash(std::uint32_t& hash, std::string_view text) {
    for (const char c : text) {
        if (c == '\0')
            break;
        hash = (hash << 4) + static_cast<unsigned char>(c);
        const std::uint32_t high = hash & 0xf0000000u;
        if (high != 0)
            hash ^= high >> 24;
        hash &= ~high;
    }
}
std::uint32_t finishHash(std::uint32_t hash) {
    return hash == 0 ? 1 : hash;
}

// A text of the file equals the one looked up; the file's may end in a NUL.
bool sameText(std::span<const std::uint8_t> found, std::string_view wanted) {
    if (!found.empty() && found.back() == 0)
        found = found.first(found.size() - 1);
    return std::equal(found.begin(), found.end(), wanted.begin(), wanted.end(),
                      [](std::uint8_t a, char b) { return a == static_cast<unsigned char>(b); });
}

// UTF-16 big-endian as UTF-8; a surrogate without its pair becomes U+FFFD.
std::string utf8FromUtf16BigEndian(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    const std::size_t units = bytes.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t unit = read16(bytes, 2 * i);
        if (unit >= 0xd800 && unit <= 0xdbff && i + 1 < units) {
            const char32_t low = read16(bytes, 2 * (i + 1));
            if (low >= 0xdc00 && low <= 0xdfff) {
                appendUtf8(out, 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00));
                ++i;
                continue;
            }
        }
        appendUtf8(out, unit >= 0xd800 && unit <= 0xdfff ? U'\uFFFD' : unit);
    }
    return out;
}

} // namespace

std::optional<CompiledTranslation> CompiledTranslation::read(std::vector<std::uint8_t> bytes) {
    if (bytes.size() < Magic.size() || std::memcmp(bytes.data(), Magic.data(), Magic.size()) != 0)
        return std::nullopt;
    CompiledTranslation translation(std::move(bytes));
    const std::span<const std::uint8_t> all = translation.bytesOf({0, translation.m_bytes.size()});
    std::size_t at = Magic.size();
    // Fewer than a block head's five bytes and one more end the blocks, as a zero tag or length does.
    while (all.size() - at > 5) {
        const std::uint8_t tag = all[at];
        const std::uint32_t length = read32(all, at + 1);
        at += 5;
        if (tag == 0 || length == 0)
            break;
        if (length > all.size() - at)
            return std::nullopt;
        const Block block{at, length};
        switch (tag) {
        case ContextsTag:
            translation.m_contexts = block;
            break;
        case HashesTag:
            translation.m_hashes = block;
            break;
        case MessagesTag:
            translation.m_messages = block;
            break;
        case NumerusRulesTag:
            translation.m_numerusRules = block;
            break;
        case LanguageTag:
            translation.m_language.assign(all.begin() + static_cast<std::ptrdiff_t>(at),
                                          all.begin() + static_cast<std::ptrdiff_t>(at + length));
            break;
        default:
            // Other blocks (the names of other files it depends on) are not looked in.
            break;
        }
        at += length;
    }
    if (!validNumerusRules(translation.bytesOf(translation.m_numerusRules)))
        return std::nullopt;
    return translation;
}

std::span<const std::uint8_t> CompiledTranslation::bytesOf(Block block) const {
    return std::span(m_bytes).subspan(block.offset, block.size);
}

// The contexts block, when the file has one, is a hash table of every context that has messages.
bool CompiledTranslation::hasContext(std::string_view context) const {
    const std::span<const std::uint8_t> table = bytesOf(m_contexts);
    if (table.empty())
        return true;
    if (table.size() < 2)
        return false;
    const std::uint32_t slots = read16(table, 0);
    if (slots == 0)
        return false;
    std::uint32_t hash = 0;
    continueHash(hash, context);
    const std::size_t slot = 2 + 2 * std::size_t{finishHash(hash) % slots};
    if (slot + 2 > table.size())
        return false;
    const std::uint32_t listOffset = read16(table, slot);
    if (listOffset == 0)
        return false;
    // The slot's list: names, each after its length byte, up to a zero length.
    for (std::size_t at = 2 + 2 * std::size_t{slots} + 2 * std::size_t{listOffset}; at < table.size();) {
        const std::size_t length = table[at++];
        if (length == 0 || length > table.size() - at)
            return false;
        if (sameText(table.subspan(at, length), context))
            return true;
        at += length;
    }
    return false;
}

std::optional<std::string> CompiledTranslation::messageAt(std::size_t offset, std::string_view context,
                                                          std::string_view source, std::string_view comment,
                                                          unsigned form) const {
    const std::span<const std::uint8_t> messages = bytesOf(m_messages);
    std::optional<std::span<const std::uint8_t>> chosen;
    unsigned translations = 0;
    std::size_t at = offset;
    for (;;) {
        if (at >= messages.size())
            return std::nullopt;
        const std::uint8_t tag = messages[at++];
        if (tag == EndTag)
            break;
        if (tag == SkippedTag) {
            at += 4;
            continue;
        }
        if (tag != TranslationTag && tag != SourceTag && tag != ContextTag && tag != CommentTag)
            return std::nullopt;
        if (messages.size() - at < 4)
            return std::nullopt;
        const std::uint32_t length = read32(messages, at);
        at += 4;
        if (length > messages.size() - at)
            return std::nullopt;
        const std::span<const std::uint8_t> field = messages.subspan(at, length);
        at += length;
        switch (tag) {
        case TranslationTag:
            if (translations++ == form)
                chosen = field;
            break;
        case SourceTag:
            if (!sameText(field, source))
                return std::nullopt;
            break;
        case ContextTag:
            if (!sameText(field, context))
                return std::nullopt;
            break;
        default:
            // A comment that starts with a NUL byte matches every comment.
            if (!(length > 0 && field[0] == 0) && !sameText(field, comment))
                return std::nullopt;
            break;
        }
    }
    if (!chosen)
        return std::nullopt;
    return utf8FromUtf16BigEndian(*chosen);
}

std::optional<std::string> CompiledTranslation::translate(std::string_view context, std::string_view source,
                                                          std::string_view comment, int count) const {
    const std::span<const std::uint8_t> hashes = bytesOf(m_hashes);
    const std::size_t entries = hashes.size() / 8;
    if (entries == 0 || !hasContext(context))
        return std::nullopt;
    const unsigned form = count >= 0 ? numerusForm(count, bytesOf(m_numerusRules)) : 0;
    // The hash table: (hash of source and comment, message offset) pairs in the order of the hashes.
    const auto hashAt = [&](std::size_t entry) { return read32(hashes, 8 * entry); };
    for (;;) {
        std::uint32_t hash = 0;
        continueHash(hash, source);
        continueHash(hash, comment);
        hash = finishHash(hash);
        std::size_t low = 0;
        std::size_t high = entries;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (hashAt(middle) < hash)
                low = middle + 1;
            else
                high = middle;
        }
        for (std::size_t entry = low; entry < entries && hashAt(entry) == hash; ++entry) {
            if (auto found = messageAt(read32(hashes, 8 * entry + 4), context, source, comment, form))
                return found;
        }
        if (comment.empty())
            return std::nullopt;
        comment = {};
    }
}

} // namespace merovin::i18n
