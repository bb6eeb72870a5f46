#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace merovin {

// The kinds of file dialog; each opens in the folder it was last left in, kept across runs.
enum class DialogKind { OpenFiles, ChooseFolder, SaveFile };
inline constexpr std::size_t DialogKindCount = 3;
using DialogFolders = std::array<std::string, DialogKindCount>; // indexed by DialogKind; empty: none yet

// The dialogs and message boxes the program's commands ask the user through. The window
// passes Qt's; tests pass a fake that records each question and answers as scripted.
// Paths come and go as native bytes.
class UserDialogs {
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Buttons { Ok, YesNo, OkCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    struct OpenFilesResult {
        std::vector<std::string> paths; // every chosen file's whole path, in the dialog's order
    };

    virtual ~UserDialogs() = default;

    virtual Answer messageBox(Icon icon, Buttons buttons, const std::string& title, const std::string& text) = 0;

    // filter is "description|pattern;pattern". nullopt when cancelled or failed.
    virtual std::optional<OpenFilesResult> openFiles(const std::string& title, const std::string& filter,
                                                     const std::string& defaultExtension) = 0;
    // One of items picked from a list, current picked at first; its index, nullopt when cancelled.
    virtual std::optional<std::size_t> chooseItem(const std::string& title, const std::string& label,
                                                  const std::vector<std::string>& items, std::size_t current) = 0;
    virtual std::optional<std::string> chooseFolder(const std::string& title) = 0;
    virtual std::optional<std::string> saveFile(const std::string& title, const std::string& filter,
                                                const std::string& defaultName,
                                                const std::string& defaultExtension) = 0;

    // The folder each kind of dialog was last left in, as native bytes.
    virtual DialogFolders lastFolders() const = 0;
    virtual void setLastFolders(const DialogFolders& folders) = 0;
};

} // namespace merovin
