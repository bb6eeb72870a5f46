#include "codes/CodePatternParser.h"

#include "i18n/Translate.h"

#include <cstdio>
#include <vector>

namespace merovin {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string hexByte(std::uint8_t value) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", value);
    return text;
}

std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i]))
            ++i;
        std::size_t start = i;
        while (i < text.size() && !isSpace(text[i]))
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

ParsedCodePattern failure(std::string error) {
    return {std::nullopt, std::move(error)};
}

// A word is one byte or several bytes written together ("F00A41"); each byte is two hex
// digits or "??".
std::optional<std::string> appendWord(std::string_view word, CodeSignature& signature) {
    if (word.size() % 2 != 0)
        return i18n::format(i18n::text("codes", "“%1”的位数是奇数：每个字节要写两位，如 0A"), word);
    for (std::size_t i = 0; i < word.size(); i += 2) {
        std::string_view pair = word.substr(i, 2);
        if (pair == "??") {
            signature.bytes.push_back(std::nullopt);
            continue;
        }
        int high = hexValue(pair[0]);
        int low = hexValue(pair[1]);
        if (high < 0 || low < 0)
            return i18n::format(i18n::text("codes", "“%1”不是十六进制字节：请写 00 到 FF，或用 ?? 表示任意字节"), pair);
        signature.bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return std::nullopt;
}

std::string checkFrame(const CodeSignature& signature) {
    const auto& bytes = signature.bytes;
    if (!bytes.front())
        return i18n::translated(i18n::text("codes", "第一个字节必须是 F0，不能是 ??"));
    if (!bytes.back())
        return i18n::translated(i18n::text("codes", "最后一个字节必须是 F7，不能是 ??"));
    if (*bytes.front() != 0xF0)
        return i18n::translated(i18n::text("codes", "系统码必须以 F0 开头"));
    if (*bytes.back() != 0xF7)
        return i18n::translated(i18n::text("codes", "系统码必须以 F7 结尾"));
    if (bytes.size() < kMinCodeBytes)
        return i18n::translated(i18n::text("codes", "系统码太短：至少要有 F0、长度、一个数据字节和 F7 共 4 个字节"));
    if (bytes.size() > kMaxCodeBytes)
        return i18n::format(i18n::text("codes", "系统码太长：最多 %1 个字节"), kMaxCodeBytes);
    return {};
}

// Says what the second byte holds against what follows it. A pattern copied without its length
// byte (F0 41 ...) is common, so inserting one is suggested when that alone makes it valid;
// changing the byte would lose what it stands for.
std::string lengthByteError(std::uint8_t second, std::size_t after) {
    const std::size_t inserted = after + 1;
    if (inserted + 2 > kMaxCodeBytes)
        return i18n::format(i18n::text("codes", "第 2 个字节是 %1，但其后有 %2 个字节（含 F7）"), hexByte(second),
                            after);
    return i18n::format(i18n::text("codes", "第 2 个字节是 %1，但其后有 %2 个字节（含 F7）；"
                                            "若 %1 是厂商号，请在 F0 后插入长度字节 %3"),
                        hexByte(second), after, hexByte(static_cast<std::uint8_t>(inserted)));
}

// Inside the frame every byte is 7-bit, and the second byte counts the bytes after it, as a
// Standard MIDI File writes a System Exclusive event; a pattern without it is never found.
std::string checkBody(const CodeSignature& signature) {
    const auto& bytes = signature.bytes;
    for (std::size_t i = 1; i + 1 < bytes.size(); ++i) {
        if (bytes[i] && *bytes[i] > 0x7F)
            return i18n::format(i18n::text("codes", "第 %1 个字节 %2 不对：F0 与 F7 之间的字节只能是 00 到 7F"), i + 1,
                                hexByte(*bytes[i]));
    }
    const std::size_t after = bytes.size() - 2;
    if (bytes[1] && *bytes[1] != after)
        return lengthByteError(*bytes[1], after);
    return {};
}

} // namespace

ParsedCodePattern parseCodePattern(std::string_view text) {
    CodeSignature signature;
    for (std::string_view word : splitWords(text)) {
        if (auto error = appendWord(word, signature))
            return failure(std::move(*error));
    }
    if (signature.bytes.empty())
        return failure(
            i18n::translated(i18n::text("codes", "请输入系统码的字节，例如 F0 0A 41 10 42 12 40 00 7F 00 41 F7")));
    if (std::string error = checkFrame(signature); !error.empty())
        return failure(std::move(error));
    if (std::string error = checkBody(signature); !error.empty())
        return failure(std::move(error));
    return {std::move(signature), {}};
}

std::string formatCodePattern(const CodeSignature& signature) {
    std::string text;
    for (const auto& byte : signature.bytes) {
        if (!text.empty())
            text += ' ';
        text += byte ? hexByte(*byte) : "??";
    }
    return text;
}

} // namespace merovin
