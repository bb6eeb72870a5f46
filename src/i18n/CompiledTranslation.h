#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace merovin::i18n {

// A translation as lrelease compiles it (a .qm file), read without Qt and looked up as Qt's
// translator looks it up: the same message, and for a count the same form, or none where Qt's has
// none. The file is outside data: every length and offset in it is checked before it is followed,
// and a damaged or foreign file is no translation at all. Lookups may run on any thread.
class CompiledTranslation {
public:
    // The translation in bytes, or nothing when they are not a well-formed compiled translation.
    static std::optional<CompiledTranslation> read(std::vector<std::uint8_t> bytes);

    // The translation of source in context (UTF-8), in the form count takes when it is not
    // negative; a message marked with comment is preferred, then one without. Nothing when the
    // file has no such message, or not the form the count asks for.
    std::optional<std::string> translate(std::string_view context, std::string_view source, std::string_view comment,
                                         int count) const;

    // The language the file was made for, as lrelease wrote it ("en"), or empty.
    const std::string& language() const { return m_language; }

private:
    struct Block {
        std::size_t offset = 0;
        std::size_t size = 0;
    };

    explicit CompiledTranslation(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    std::span<const std::uint8_t> bytesOf(Block block) const;
    bool hasContext(std::string_view context) const;
    std::optional<std::string> messageAt(std::size_t offset, std::string_view context, std::string_view source,
                                         std::string_view comment, unsigned form) const;

    std::vector<std::uint8_t> m_bytes;
    Block m_contexts;
    Block m_hashes;
    Block m_messages;
    Block m_numerusRules;
    std::string m_language;
};

} // namespace merovin::i18n
