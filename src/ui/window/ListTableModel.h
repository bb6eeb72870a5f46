#pragma once

#include "list/ListModel.h"
#include "list/ListObserver.h"

#include <QAbstractTableModel>

namespace merovin {

// The plain list model as Qt sees it: one Qt row per list row, one Qt column per list column
// (eighteen, then one per custom code), read-only. Rows dragged out carry their files as URLs,
// for copying only: a file manager that moved them would take them out of the collection.
// Notifications of the list become Qt's model signals; the view's own wishes (band, scroll,
// selection, widths) are passed on through the list-side signals below.
class ListTableModel : public QAbstractTableModel, private ListObserver {
    Q_OBJECT
public:
    explicit ListTableModel(ListModel& list, QObject* parent = nullptr);
    ~ListTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    // The files of the rows among indexes, once each, in list order.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

    ListModel& list() const { return m_list; }

Q_SIGNALS:
    void listSelectionChanged();
    void listHighlightChanged();
    void listScrollRequested(int row);
    void listColumnChanged(int column);
    // The columns may have changed in number (a custom code was added or removed).
    void listColumnsReset();

private:
    void rowsAboutToBeInserted(int first, int last) override;
    void rowsInserted(int first, int last) override;
    void rowsAboutToBeRemoved(int first, int last) override;
    void rowsRemoved(int first, int last) override;
    void rowChanged(int index) override;
    void selectionChanged() override;
    void aboutToReset() override;
    void reset() override;
    void aboutToReorder() override;
    void reordered() override;
    void textsChanged() override;
    void columnChanged(int column) override;
    void highlightChanged(int row) override;
    void scrollRequested(int index) override;

    ListModel& m_list;
};

} // namespace merovin
