#pragma once

#include "ui/form/RenameCommand.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace merovin {

// Asks for the naming pattern and shows, as the user types, what each selected file will be
// called; OK keeps the plan for the window to carry out.
class RenameDialog : public QDialog {
    Q_OBJECT
public:
    RenameDialog(const RenameCommand& command, QWidget* parent = nullptr);

    const std::vector<PlannedRename>& plan() const { return m_plan; }
    QLineEdit& pattern() { return *m_pattern; }
    QTreeWidget& preview() { return *m_preview; }
    QPushButton& okButton() { return *m_ok; }

private:
    void updatePreview();

    const RenameCommand& m_command;
    QLineEdit* m_pattern;
    QLabel* m_error;
    QTreeWidget* m_preview;
    QPushButton* m_ok;
    std::vector<PlannedRename> m_plan;
};

} // namespace merovin
