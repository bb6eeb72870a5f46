#pragma once

#include <QList>
#include <QUrl>

#include <string>
#include <vector>

namespace merovin {

// Local files as URLs and back, byte for byte. Qt's own conversions go through QString and replace
// the bytes of a name that is not UTF-8; here the path's bytes are percent-encoded as they are.
QUrl fileUrl(const std::string& path);

// The paths of the local files among urls, as the file system's bytes, in order; URLs of other
// schemes and of other hosts are left out.
std::vector<std::string> localPaths(const QList<QUrl>& urls);

} // namespace merovin
