/*
 * Shows the list model as a flat, multi-select report view and keeps it in step with the list.
 * Widths, selection and the current row flow both ways, and m_syncing stops a change from echoing
 * back to the side it came from. Each model reset is bracketed by keepCurrentKey and
 * restoreCurrentRow. Scroll requests are only stored until flushScroll, and presses, list keys and
 * drops of local files leave the view as signals.
 */
#include "ui/window/MusicTableView.h"

#include "platform/qt/FileUrls.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <optional>

namespace merovin {

namespace {
const QColor ListBackground(186, 220, 254);
const QColor MarkColour(195, 182, 68);

// The bits follow the list's mouse-down event; holding left and right together gives 3.
std::int16_t buttonMask(Qt::MouseButtons buttons) {
    std::int16_t mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= 1;
    if (buttons & Qt::RightButton)
        mask |= 2;
    if (buttons & Qt::MiddleButton)
        mask |= 4;
    return mask;
}
} // namespace

MusicTableView::MusicTableView(ListTableModel& model, QWidget* parent) : QTreeView(parent), m_model(model) {
    setModel(&model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setAllColumnsShowFocus(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDefaultDropAction(Qt::CopyAction);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
    QPalette p = palette();
    p.setColor(QPalette::Base, ListBackground);
    setPalette(p);
    applyColumnWidths();

    // These two run around every reset: the current file's key is taken before the rows change and
    // looked up again after.
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, &MusicTableView::keepCurrentKey);
    connect(&model, &QAbstractItemModel::modelReset, this, &MusicTableView::restoreCurrentRow);
    connect(&model, &ListTableModel::listSelectionChanged, this, &MusicTableView::pullSelectionFromList);
    connect(&model, &ListTableModel::listHighlightChanged, viewport(), qOverload<>(&QWidget::update));
    // Only the latest request is kept; the scroll itself waits for flushScroll.
    connect(&model, &ListTableModel::listScrollRequested, this, [this](int row) { m_pendingScroll = row; });
    connect(&model, &ListTableModel::listColumnChanged, this, &MusicTableView::applyColumnWidth);
    connect(&model, &ListTableModel::listColumnsReset, this, &MusicTableView::applyColumnWidths);
    // A column the user narrows to nothing is kept at 0, and so comes back hidden next time; it is
    // not hidden under the user's hand, so that it can still be dragged open.
    connect(header(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (m_syncing)
            return;
        m_syncing = true;
        // Header sections count from 0 and list columns from 1, so section 2 is list column 3.
        m_model.list().setWidth(section + 1, size);
        m_syncing = false;
    });
}

void MusicTableView::flushScroll() {
    // The stored row is 1-based and 0 means none; a row past the end, such as one removed since
    // the request, is dropped.
    if (m_pendingScroll >= 1 && m_pendingScroll <= m_model.rowCount())
        scrollTo(m_model.index(m_pendingScroll - 1, 0));
    m_pendingScroll = 0;
}

void MusicTableView::applyColumnWidths() {
    for (int column = 1; column <= m_model.list().columnCount(); ++column)
        applyColumnWidth(column);
}

void MusicTableView::applyColumnWidth(int column) {
    // This is skipped while the view is itself writing a width or selection into the list, so the
    // list's echo of that change is not applied back.
    if (m_syncing)
        return;
    const int width = m_model.list().column(column).width;
    m_syncing = true;
    // A width of 0 or less hides the section. A positive width shows it again and resizes it only
    // when the size differs.
    header()->setSectionHidden(column - 1, width <= 0);
    if (width > 0 && header()->sectionSize(column - 1) != width)
        header()->resizeSection(column - 1, width);
    m_syncing = false;
}

void MusicTableView::keepCurrentKey() {
    const QModelIndex current = currentIndex();
    // The key is that of the 1-based list row under the current index. With no current index the
    // key stays empty, and no row is restored.
    m_currentKey = current.isValid() ? m_model.list().row(current.row() + 1).key() : std::string();
    m_horizontalPosition = horizontalScrollBar()->value();
}

// A reset forgets the current row without a word; the focused file is found again by its key.
// Finding it scrolls to its first column, and a sort is a reset: the view is put back where
// the user had scrolled it, so the column just sorted stays in sight.
void MusicTableView::restoreCurrentRow() {
    // findRow's row is 1-based; 0 means the file is no longer listed, and the current index is
    // then left unset.
    const int row = m_currentKey.empty() ? 0 : m_model.list().findRow(m_currentKey);
    m_currentKey.clear();
    // NoUpdate moves only the current index and leaves the selection as it is.
    if (row > 0)
        selectionModel()->setCurrentIndex(m_model.index(row - 1, 0), QItemSelectionModel::NoUpdate);
    horizontalScrollBar()->setValue(m_horizontalPosition);
}

void MusicTableView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The band spans the whole viewport, not just the row's cells, and is painted first so the
    // cells draw over it.
    if (index.row() + 1 == m_model.list().highlightedRow())
        painter->fillRect(QRect(0, option.rect.top(), viewport()->width(), option.rect.height()), MarkColour);
    QTreeView::drawRow(painter, option, index);
}

void MusicTableView::mousePressEvent(QMouseEvent* event) {
    // The base class applies the press to the selection first, so listeners of mouseDown see the
    // selection the press made.
    QTreeView::mousePressEvent(event);
    Q_EMIT mouseDown(buttonMask(event->buttons()), event->globalPosition().toPoint());
}

// Rows dropped back on the list are in it already; drops that carry no local file are not ours.
bool MusicTableView::acceptsDrop(QDropEvent* event) const {
    return event->source() != this && (event->possibleActions() & Qt::CopyAction) &&
           !localPaths(event->mimeData()->urls()).empty();
}

void MusicTableView::dragEnterEvent(QDragEnterEvent* event) {
    // Entering and moving take the same decision, so a drag is accepted or refused from its first
    // event.
    dragMoveEvent(event);
}

void MusicTableView::dragMoveEvent(QDragMoveEvent* event) {
    takeAsCopy(event);
}

void MusicTableView::dropEvent(QDropEvent* event) {
    if (takeAsCopy(event))
        Q_EMIT pathsDropped(localPaths(event->mimeData()->urls()));
}

// Accepts a drop it can take, always as a copy; ignores any other.
bool MusicTableView::takeAsCopy(QDropEvent* event) const {
    if (!acceptsDrop(event)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

void MusicTableView::keyPressEvent(QKeyEvent* event) {
    // The keypad modifier is ignored, so keypad Enter counts as a plain key. Shift+Delete, for
    // example, still goes to the tree view.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    std::optional<ListKey> key;
    if (event->key() == Qt::Key_Delete)
        key = ListKey::Delete;
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        key = ListKey::Enter;
    else if (event->key() == Qt::Key_Space)
        key = ListKey::Space;
    if (!plain || !key) {
        QTreeView::keyPressEvent(event);
        return;
    }
    event->accept();
    Q_EMIT listKeyPressed(*key);
}

void MusicTableView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTreeView::selectionChanged(selected, deselected);
    if (m_syncing)
        return;
    m_syncing = true;
    ListModel& list = m_model.list();
    // View rows are 0-based and list rows 1-based, hence row + 1.
    for (const QItemSelectionRange& range : deselected) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            list.setSelected(row + 1, false);
    }
    for (const QItemSelectionRange& range : selected) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            list.setSelected(row + 1, true);
    }
    m_syncing = false;
}

// Rebuilds the view's selection from the list's flags in runs of neighbouring rows.
void MusicTableView::pullSelectionFromList() {
    if (m_syncing)
        return;
    m_syncing = true;
    const ListModel& list = m_model.list();
    QItemSelection selection;
    int runStart = 0;
    // The loop runs one past the last row, where selected is false, so a run reaching the end is
    // closed too. With flags on rows 2, 3 and 5 of 5, this gives view rows 1–2 and 4–4.
    for (int i = 1; i <= list.count() + 1; ++i) {
        const bool selected = i <= list.count() && list.row(i).selected();
        if (selected && runStart == 0)
            runStart = i;
        if (!selected && runStart != 0) {
            selection.select(m_model.index(runStart - 1, 0), m_model.index(i - 2, m_model.columnCount() - 1));
            runStart = 0;
        }
    }
    // ClearAndSelect replaces the whole view selection, so rows the list no longer marks are
    // dropped.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_syncing = false;
}

} // namespace merovin
