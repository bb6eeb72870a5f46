#pragma once

#include "platform/UserDialogs.h"

#include <QString>

namespace merovin {

// Message boxes and file dialogs through Qt (its own or the desktop's), owned by the active window.
// Paths go back whole as the file system's own bytes; a path whose bytes name nothing on disk is
// reported to the user instead of returned. Each kind of dialog opens where it was last left.
class QtUserDialogs : public UserDialogs {
public:
    Answer messageBox(Icon icon, Buttons buttons, const std::string& title, const std::string& text) override;
    std::optional<OpenFilesResult> openFiles(const std::string& title, const std::string& filter,
                                             const std::string& defaultExtension) override;
    std::optional<std::string> chooseFolder(const std::string& title) override;
    std::optional<std::string> saveFile(const std::string& title, const std::string& filter,
                                        const std::string& defaultName, const std::string& defaultExtension) override;
    std::optional<std::size_t> chooseItem(const std::string& title, const std::string& label,
                                          const std::vector<std::string>& items, std::size_t current) override;
    DialogFolders lastFolders() const override { return m_lastFolders; }
    void setLastFolders(const DialogFolders& folders) override { m_lastFolders = folders; }

private:
    // The folder the kind was last left in while it exists; the home folder otherwise.
    QString startFolder(DialogKind kind) const;
    void remember(DialogKind kind, const QString& folder);
    void sayUnreachable(const QStringList& paths);

    DialogFolders m_lastFolders;
};

// "description|*.a;*.b" as a Qt filter; patterns match in either letter case.
QString qtFileFilter(const std::string& filter);
// The chosen name with ".ext" added when it has no extension of its own.
QString withDefaultExtension(const QString& path, const std::string& defaultExtension);

} // namespace merovin
