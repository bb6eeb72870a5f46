/*
 * Wraps an ICU collator for "zh" that turns UTF-8 text into sort-key bytes; the constructor throws
 * if ICU cannot open it. sortKey converts to UTF-16 in a member buffer, so every call on one
 * instance shares that buffer.
 */
#include "list/TextOrder.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <stdexcept>

namespace merovin {

void TextOrder::Closer::operator()(UCollator* collator) const {
    ucol_close(collator);
}

TextOrder::TextOrder() {
    UErrorCode status = U_ZERO_ERROR;
    m_collator.reset(ucol_open("zh", &status));
    if (U_FAILURE(status)) {
        throw std::runtime_error("ICU has no collation for zh");
    }
}

TextOrder::~TextOrder() = default;

std::string TextOrder::sortKey(std::string_view utf8) {
    // UTF-16 never needs more code units than the UTF-8 has bytes, so size + 1 always fits.
    m_utf16.resize(utf8.size() + 1);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(m_utf16.data()), static_cast<int32_t>(m_utf16.size()), &length,
                         utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status)) {
        // A failed conversion sorts as empty text.
        length = 0;
    }
    const auto* text = reinterpret_cast<const UChar*>(m_utf16.data());
    // The first guess is four bytes per code unit plus 16; a longer need is met by one resize and
    // a second call.
    std::string key(static_cast<std::size_t>(length) * 4 + 16, '\0');
    auto* out = reinterpret_cast<uint8_t*>(key.data());
    int32_t needed = ucol_getSortKey(m_collator.get(), text, length, out, static_cast<int32_t>(key.size()));
    if (needed > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(needed));
        out = reinterpret_cast<uint8_t*>(key.data());
        needed = ucol_getSortKey(m_collator.get(), text, length, out, needed);
    }
    // The key ends with a NUL that byte comparison does not need.
    key.resize(static_cast<std::size_t>(needed > 0 ? needed - 1 : 0));
    return key;
}

} // namespace merovin
