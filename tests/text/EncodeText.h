#pragma once

#include <cerrno>
#include <iconv.h>
#include <optional>
#include <string>
#include <string_view>

namespace merovin {

// UTF-8 text in another encoding through iconv, to make test bytes; nullopt when a character has
// no code there.
inline std::optional<std::string> encodeText(std::string_view utf8, const char* encoding) {
    const iconv_t handle = ::iconv_open(encoding, "UTF-8");
    if (handle == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string out(utf8.size() * 4 + 8, '\0');
    auto* in = const_cast<char*>(utf8.data());
    auto inLeft = utf8.size();
    auto* outPtr = out.data();
    auto outLeft = out.size();
    const auto result = ::iconv(handle, &in, &inLeft, &outPtr, &outLeft);
    ::iconv_close(handle);
    if (result == static_cast<std::size_t>(-1)) {
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace merovin
