#pragma once

#include <string>

namespace merovin {

// The file name of the local socket through which a later start reaches the open window: one per
// settings folder and display, so that tests and tools, which keep their own settings folder and
// display, never reach the user's window, and two users' sessions never meet.
std::string instanceSocketName(const std::string& settingsFolder, const std::string& display);

} // namespace merovin
