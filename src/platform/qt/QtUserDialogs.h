#pragma once

#include "platform/UserDialogs.h"

#include <QString>

namespace merovin {

// Message boxes and file dialogs through Qt, owned by the active window. Paths go back as the
// file system's own bytes.
class QtUserDialogs : public UserDialogs {
public:
    Answer messageBox(Icon icon, Buttons buttons, const std::string& title, const std::string& text) override;
    std::optional<OpenFilesResult> openFiles(const std::string& title, const std::string& filter,
                                             const std::string& defaultExtension) override;
    std::optional<std::string> chooseFolder(const std::string& title) override;
    std::optional<std::string> saveFile(const std::string& title, const std::string& filter,
                                        const std::string& defaultName, const std::string& defaultExtension) override;
};

// "description|*.a;*.b" as a Qt filter; patterns match in either letter case.
QString qtFileFilter(const std::string& filter);
// The chosen name with ".ext" added when it has no extension of its own.
QString withDefaultExtension(const QString& path, const std::string& defaultExtension);

} // namespace merovin
