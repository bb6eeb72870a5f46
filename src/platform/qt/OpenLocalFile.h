#pragma once

#include <QUrl>

#include <string>

namespace merovin {

// The file URL of a local path given as native bytes; characters the URL syntax reserves (#, ?, %)
// stay part of the path.
QUrl localFileUrl(const std::string& path);

// Opens a local file in the program the desktop assigns to it; false when none could be started.
bool openLocalFile(const std::string& path);

} // namespace merovin
