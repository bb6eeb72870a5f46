#pragma once

#include <memory>
#include <string>
#include <string_view>

struct UCollator;

namespace merovin {

// Chinese (pinyin) text order, the same on every machine whatever its locale: ICU's collation
// for "zh". Digits compare as characters, so "100" < "20" < "3".
class TextOrder {
public:
    TextOrder();
    ~TextOrder();
    TextOrder(const TextOrder&) = delete;
    TextOrder& operator=(const TextOrder&) = delete;

    // Bytes whose plain byte comparison gives the order of the UTF-8 texts.
    std::string sortKey(std::string_view utf8);

private:
    struct Closer {
        void operator()(UCollator* collator) const;
    };
    std::unique_ptr<UCollator, Closer> m_collator;
    std::u16string m_utf16;
};

} // namespace merovin
