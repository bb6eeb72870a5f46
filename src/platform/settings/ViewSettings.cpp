/*
 * Turns section "View" of the private profile into a StoredView and back. Every key is read
 * through readValue. Numbers must parse whole, and a placement is kept only when all four numbers
 * are present and the size is positive. Writing always sets all nine keys; with no placement the
 * four numbers are written empty, so the next read again finds no placement.
 */
#include "platform/settings/ViewSettings.h"

#include <array>
#include <charconv>

namespace merovin {

namespace {

constexpr std::size_t TextRoom = 1024;

std::string readValue(const PrivateProfile& profile, const char* key) {
    return profile.readText(ViewSection, key, "", TextRoom);
}

// Places can be negative (a screen left of the main one), so the whole text must be a number.
std::optional<int> readNumber(const PrivateProfile& profile, const char* key) {
    const std::string text = readValue(profile, key);
    int value = 0;
    // from_chars stops at the first character that is not part of the number, so "12px" gives 12
    // with end short of the text's end; that check refuses it, and the empty check refuses an
    // empty value.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<WindowPlacement> readPlacement(const PrivateProfile& profile) {
    const auto left = readNumber(profile, "Left");
    const auto top = readNumber(profile, "Top");
    const auto width = readNumber(profile, "Width");
    const auto height = readNumber(profile, "Height");
    // A width of 0 or -5 drops the whole placement, even when Left and Top read fine.
    if (!left || !top || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return WindowPlacement{*left, *top, *width, *height, readValue(profile, "Maximised") == "True"};
}

const char* flag(bool set) {
    return set ? "True" : "False";
}

} // namespace

StoredView readView(const PrivateProfile& profile) {
    StoredView view;
    view.placement = readPlacement(profile);
    view.outputPort = readValue(profile, "OutputPort");
    view.sortColumn = readValue(profile, "SortColumn");
    view.sortDescending = readValue(profile, "SortDescending") == "True";
    view.language = readValue(profile, "Language") == "en" ? i18n::Language::English : i18n::Language::Chinese;
    return view;
}

void addViewChanges(ProfileChanges& changes, const StoredView& view) {
    // With no placement this is the all-zero default, so Maximised is written as "False".
    const WindowPlacement placement = view.placement.value_or(WindowPlacement{});
    const std::array<std::pair<const char*, std::string>, 9> values{{
        {"Left", view.placement ? std::to_string(placement.left) : ""},
        {"Top", view.placement ? std::to_string(placement.top) : ""},
        {"Width", view.placement ? std::to_string(placement.width) : ""},
        {"Height", view.placement ? std::to_string(placement.height) : ""},
        {"Maximised", flag(placement.maximised)},
        {"OutputPort", view.outputPort},
        {"SortColumn", view.sortColumn},
        {"SortDescending", flag(view.sortDescending)},
        {"Language", view.language == i18n::Language::English ? "en" : "zh"},
    }};
    for (const auto& [key, value] : values)
        changes.set(ViewSection, key, value);
}

} // namespace merovin
