#pragma once

#include "ui/form/CustomCodeCommands.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace merovin {

// The user's own system codes: the list of codes, and a name and a byte pattern for a new one.
class CustomCodesDialog : public QDialog {
    Q_OBJECT
public:
    CustomCodesDialog(CustomCodeCommands& codes, QWidget* parent = nullptr);

    QLineEdit& name() { return *m_name; }
    QLineEdit& pattern() { return *m_pattern; }
    QPushButton& addButton() { return *m_add; }
    QPushButton& removeButton() { return *m_remove; }
    QLabel& message() { return *m_message; }
    QListWidget& codes() { return *m_codes; }

private:
    void fill();
    void showOutcome(const std::string& error);

    CustomCodeCommands& m_commands;
    QListWidget* m_codes;
    QLineEdit* m_name;
    QLineEdit* m_pattern;
    QPushButton* m_add;
    QPushButton* m_remove;
    QLabel* m_message;
};

} // namespace merovin
