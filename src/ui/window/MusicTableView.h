#pragma once

#include "ui/form/ListKey.h"
#include "ui/window/ListTableModel.h"

#include <QTreeView>

#include <string>
#include <vector>

namespace merovin {

// The list in report style. It keeps the view's selection and the list's selected flags in step,
// keeps the focus on its file when the rows are sorted or thinned out, draws the row band behind the marked position,
// and reports presses with the button mask of the list's mouse-down event (1 left, 2 right, 4 middle).
// Rows are dragged out as copies of their files; local files and folders dropped from elsewhere are
// handed on as paths.
class MusicTableView : public QTreeView {
    Q_OBJECT
public:
    explicit MusicTableView(ListTableModel& model, QWidget* parent = nullptr);

    // Applies the list's column widths; 0 hides a column.
    void applyColumnWidths();
    // Scrolls to the row the list asked for last. Requests are gathered until then, since each
    // scroll lays out every row of the view again.
    void flushScroll();

Q_SIGNALS:
    void mouseDown(std::int16_t buttons, QPoint globalPosition);
    // Delete, Enter or Space without modifiers; the view's own use of them is dropped.
    void listKeyPressed(ListKey key);
    // Local files and folders dropped on the list, as the file system's bytes.
    void pathsDropped(const std::vector<std::string>& paths);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void pullSelectionFromList();
    void applyColumnWidth(int column);
    void keepCurrentKey();
    void restoreCurrentRow();
    bool acceptsDrop(QDropEvent* event) const;
    bool takeAsCopy(QDropEvent* event) const;

    ListTableModel& m_model;
    bool m_syncing = false;
    int m_pendingScroll = 0;
    std::string m_currentKey;
    int m_horizontalPosition = 0;
};

} // namespace merovin
