#pragma once

#include "list/FavouriteFolders.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

#include <optional>

namespace merovin {

// "添加常用目录....>": the favourite folders, with the default folder first. Adding and removing
// happen at once; choosing an entry closes the dialog and leaves the walk to the window, so that
// the Stop button can end it.
class FavouriteFoldersDialog : public QDialog {
    Q_OBJECT
public:
    FavouriteFoldersDialog(FavouriteFolders& folders, QWidget* parent = nullptr);

    // The entry whose files are to be added, once the dialog was closed by choosing one.
    std::optional<std::size_t> chosen() const { return m_chosen; }

    QListWidget& entries() { return *m_entries; }
    QPushButton& addButton() { return *m_add; }
    QPushButton& removeButton() { return *m_remove; }
    QPushButton& loadButton() { return *m_load; }

private:
    void fill();
    void updateButtons();
    std::optional<std::size_t> current() const;

    FavouriteFolders& m_folders;
    QListWidget* m_entries;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_load;
    std::optional<std::size_t> m_chosen;
};

} // namespace merovin
