#include "i18n/Translate.h"

#include <atomic>
#include <climits>

namespace merovin::i18n {
namespace {

// Read by scans on worker threads while the window may switch languages.
std::atomic<Translator> hook{nullptr};

std::string lookUp(const char* context, const char* source, int count) {
    const Translator translator = hook.load(std::memory_order_acquire);
    if (translator) {
        std::string result = translator(context, source, count);
        if (!result.empty())
            return result;
    }
    return source;
}

int hookCount(long long count) {
    if (count < 0)
        return 0;
    return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

void replaceCount(std::string& text, long long count) {
    const std::string digits = std::to_string(count);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + digits.size()))
        text.replace(at, 2, digits);
}

} // namespace

void setTranslator(Translator translator) noexcept {
    hook.store(translator, std::memory_order_release);
}

std::string translated(Text text) {
    return lookUp(text.context, text.source, -1);
}

std::string translated(CountedText text, long long count) {
    // The hook picks the form by the count; %n is replaced here too, for the source text and for
    // a hook that leaves it.
    std::string result = lookUp(text.context, text.source, hookCount(count));
    replaceCount(result, count);
    return result;
}

std::string fillArguments(std::string_view pattern, std::span<const std::string> arguments) {
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && number <= arguments.size()) {
            result += arguments[number - 1];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

} // namespace merovin::i18n
