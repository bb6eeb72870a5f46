// Arbitrary bytes after the magic of a compiled translation: reading them and looking texts up
// never reads past them, and every translation found is valid UTF-8. The seeds (seeds/, compiled
// from tests/i18n/data without the magic) hold the texts looked up here, so that mutations reach
// the messages and the plural rules.
#include "i18n/CompiledTranslation.h"
#include "text/Utf8.h"

#include <array>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    // Without the magic every input is refused at once; with it the blocks are what is fuzzed.
    std::vector<std::uint8_t> bytes{0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                    0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
    bytes.insert(bytes.end(), data, data + size);
    const auto translation = merovin::i18n::CompiledTranslation::read(std::move(bytes));
    if (!translation)
        return 0;
    constexpr std::array<const char*, 3> Contexts{"", "list", "fileops"};
    constexpr std::array<const char*, 6> Sources{"",           "打开",        "已添加 %n 个文件",
                                                 "跳过 %n 个", "音符 𝄞 与 😀", "%n 首歌"};
    for (const char* context : Contexts) {
        for (const char* source : Sources) {
            for (const int count : {-1, 0, 1, 2, 5, 11, 21, 100, 1001}) {
                for (const char* comment : {"", "menu"}) {
                    const auto found = translation->translate(context, source, comment, count);
                    if (found && !merovin::isValidUtf8(*found))
                        std::abort();
                }
            }
        }
    }
    return 0;
}
