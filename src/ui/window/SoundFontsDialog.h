#pragma once

#include "platform/UserDialogs.h"
#include "ui/form/SoundFontCommands.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace merovin {

// "音色库....>": the general SoundFont and the ones stacked for GS and XG songs. Files are picked
// through the program's file dialog; a row's "默认" button puts its default back, "不叠加" stacks
// nothing for that standard. OK checks every file first and stays open, saying why, while one
// cannot serve.
class SoundFontsDialog : public QDialog {
    Q_OBJECT
public:
    enum Row { General, Gs, Xg };

    SoundFontsDialog(const SoundFontCommands& commands, UserDialogs& dialogs, QWidget* parent = nullptr);

    // The choice as the dialog holds it, paths as native bytes.
    const SoundFontSettings& chosen() const { return m_chosen; }

    QLineEdit& path(Row row) { return *m_paths[row]; }
    QPushButton& browse(Row row) { return *m_browse[row]; }
    QPushButton& byDefault(Row row) { return *m_default[row]; }
    QPushButton& none(Row row) { return *m_none[row]; } // not on the general row
    QPushButton& okButton() { return *m_ok; }
    QLabel& message() { return *m_message; }

private:
    std::string& slot(Row row);
    void show(Row row);
    void pick(Row row);
    void tryAccept();

    const SoundFontCommands& m_commands;
    UserDialogs& m_dialogs;
    SoundFontSettings m_chosen;
    std::array<QLineEdit*, 3> m_paths{};
    std::array<QPushButton*, 3> m_browse{};
    std::array<QPushButton*, 3> m_default{};
    std::array<QPushButton*, 3> m_none{};
    QPushButton* m_ok = nullptr;
    QLabel* m_message = nullptr;
};

} // namespace merovin
