#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace merovin {

// A path from a Qt dialog as the file system's bytes.
std::string nativeBytes(const QString& path);

// Whether a dialog's path names something on disk. Qt decodes names that are not UTF-8 with
// replacement characters, so such a name comes back as bytes that name nothing, or another file.
bool namesSomethingOnDisk(const QString& path);

// Whether a save dialog's path can be written as chosen: it names something on disk, or its folder
// exists and its name came through whole.
bool canBeSavedAs(const QString& path);

// The message for dialog paths that name nothing on disk, and how to reach such files instead.
std::string unreachableMessage(const QStringList& paths);

} // namespace merovin
