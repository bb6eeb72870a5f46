/*
 * Manages the favourite folders through FavouriteFolders. Add and remove change the folders and
 * refill the view, while load or a double-click records the current index and accepts the dialog.
 * fill rebuilds the list, selects the first entry and updates the buttons. Remove is enabled only
 * where the folders object allows it, and load whenever a row is current.
 */
#include "ui/window/FavouriteFoldersDialog.h"

#include "text/TextCodec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace merovin {

namespace {
// Folders are stored as bytes; displayText turns them into UTF-8 text before they are decoded for
// display.
QString shown(const std::string& bytes) {
    const std::string text = displayText(bytes);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

FavouriteFoldersDialog::FavouriteFoldersDialog(FavouriteFolders& folders, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_entries(new QListWidget(this)),
      m_add(new QPushButton(QString::fromUtf8("添加目录....>"), this)),
      m_remove(new QPushButton(QString::fromUtf8("删除>"), this)),
      m_load(new QPushButton(QString::fromUtf8("载入该目录下全部文件>"), this)) {
    setWindowTitle(QString::fromUtf8("常用目录"));
    auto* close = new QPushButton(QString::fromUtf8("关闭"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_add, m_remove, m_load, close})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8("第一项是默认目录；双击一项即载入其中的MIDI文件。"), this));
    layout->addWidget(m_entries);
    layout->addLayout(buttons);
    resize(520, 320);

    connect(m_add, &QPushButton::clicked, this, [this] {
        m_folders.add();
        fill();
    });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        // With no current row, as on an empty list, remove does nothing.
        if (const auto index = current()) {
            m_folders.remove(*index);
            fill();
        }
    });
    // m_chosen is set before accept so the caller can read it after the dialog closes; with no
    // current row the dialog stays open.
    const auto choose = [this] {
        m_chosen = current();
        if (m_chosen)
            accept();
    };
    connect(m_load, &QPushButton::clicked, this, choose);
    connect(m_entries, &QListWidget::itemDoubleClicked, this, choose);
    // Keeps the buttons' enabled state in step with the selection.
    connect(m_entries, &QListWidget::currentRowChanged, this, &FavouriteFoldersDialog::updateButtons);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    fill();
}

void FavouriteFoldersDialog::fill() {
    m_entries->clear();
    for (const std::string& folder : m_folders.entries()) {
        auto* item = new QListWidgetItem(shown(folder), m_entries);
        item->setToolTip(shown(folder));
    }
    // On an empty list there is no row 0, so the current row stays -1; the explicit update covers
    // that case, in which the row may not change and no signal fires.
    m_entries->setCurrentRow(0);
    updateButtons();
}

void FavouriteFoldersDialog::updateButtons() {
    const auto index = current();
    m_remove->setEnabled(index && m_folders.canRemove(*index));
    m_load->setEnabled(index.has_value());
}

std::optional<std::size_t> FavouriteFoldersDialog::current() const {
    // QListWidget reports -1 when no row is current.
    const int row = m_entries->currentRow();
    if (row < 0)
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

} // namespace merovin
