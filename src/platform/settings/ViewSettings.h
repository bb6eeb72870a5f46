#pragma once

#include "i18n/Language.h"
#include "platform/settings/PrivateProfile.h"

#include <optional>
#include <string>

namespace merovin {

inline constexpr const char* ViewSection = "View";

// The window's place and size on the screen (its inner area, in pixels) and whether it was
// maximised; the place and size are those it has when not maximised.
struct WindowPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximised = false;
};

// What the user set up in the window and finds again at the next start.
struct StoredView {
    std::optional<WindowPlacement> placement; // none before the first close
    std::string outputPort;                   // the chosen port's name; empty for the default
    std::string sortColumn;                   // the sorted column's key; empty when never sorted
    bool sortDescending = false;
    i18n::Language language = i18n::Language::Chinese; // key "Language": "en" for English, else Chinese
};

// Reads section "View". A placement needs all four numbers, the size above 0; a missing or
// unreadable one leaves it out.
StoredView readView(const PrivateProfile& profile);

// Adds every key of section "View" to a save, so the view is written in the same replacement of the
// file as the other settings.
void addViewChanges(ProfileChanges& changes, const StoredView& view);

} // namespace merovin
