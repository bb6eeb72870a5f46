/*
 * Adapts the list model to Qt's table model. Reads turn Qt's 0-based rows and columns into the
 * list's 1-based ones. As a ListObserver, each list notification is turned back into Qt's
 * begin/end pairs or change signals, with the row numbers shifted down by one. The model registers
 * with the list on construction and unregisters on destruction, so the list must outlive it. Cell
 * texts are bytes; they pass through displayText and are then read as UTF-8.
 */
#include "ui/window/ListTableModel.h"

#include "platform/qt/FileUrls.h"
#include "text/TextCodec.h"

#include <QColor>
#include <QMimeData>

#include <set>

namespace merovin {

namespace {

// The bytes are first passed through displayText, and its result is read as UTF-8 for Qt.
QString shown(const std::string& bytes) {
    const std::string text = displayText(bytes);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every alignment is vertically centred; Left, and any value not listed in the switch, ends at
// left alignment.
Qt::Alignment qtAlignment(Alignment alignment) {
    switch (alignment) {
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

// Registers with the list at once, so every later change reaches the Qt view; the destructor
// unregisters, so the list must outlive this model.
ListTableModel::ListTableModel(ListModel& list, QObject* parent) : QAbstractTableModel(parent), m_list(list) {
    m_list.addObserver(this);
}

ListTableModel::~ListTableModel() {
    m_list.removeObserver(this);
}

// A flat table: only the invisible root has rows or columns.
int ListTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_list.count();
}

int ListTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_list.columnCount();
}

QVariant ListTableModel::data(const QModelIndex& index, int role) const {
    // A row index at or past the list's count yields an empty value instead of reaching
    // ListModel::row.
    if (!index.isValid() || index.row() >= m_list.count())
        return {};
    // Qt row 0 is list row 1.
    const ListRow& row = m_list.row(index.row() + 1);
    const int slot = index.column(); // column n + 1 takes slot n
    switch (role) {
    case Qt::DisplayRole:
        return shown(slot == NoSlot ? row.text() : row.cell(slot));
    case Qt::ToolTipRole:
        // A row that is not MIDI gets NotMidiNote as an extra tooltip line.
        if (row.notMidi())
            return shown(row.tooltip()) + QLatin1Char('\n') + QString::fromUtf8(NotMidiNote);
        return shown(row.tooltip());
    case Qt::ForegroundRole: {
        // The not-MIDI colour overrides any cell colour, and the NoSlot column has none of its
        // own; an unset colour returns an empty variant, so the view's default colour applies.
        const CellColour c = row.notMidi() ? NotMidiColour : slot == NoSlot ? CellColour{} : row.cellColour(slot);
        return c.set ? QVariant(QColor(c.red, c.green, c.blue)) : QVariant();
    }
    case Qt::TextAlignmentRole:
        // Alignment comes from the column definition, with Qt column n read as list column n + 1.
        return QVariant::fromValue(qtAlignment(m_list.column(index.column() + 1).definition.alignment));
    default:
        return {};
    }
}

QVariant ListTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal sections within the column count have a header.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_list.columnCount())
        return {};
    const auto& column = m_list.column(section + 1);
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(column.caption.data(), static_cast<qsizetype>(column.caption.size()));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(qtAlignment(column.definition.alignment));
    return {};
}

Qt::ItemFlags ListTableModel::flags(const QModelIndex& index) const {
    // Every valid cell can be selected and dragged; no drop flag is set.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled : Qt::NoItemFlags;
}

QStringList ListTableModel::mimeTypes() const {
    return {QStringLiteral("text/uri-list")};
}

QMimeData* ListTableModel::mimeData(const QModelIndexList& indexes) const {
    // The set drops duplicates, since indexes holds one entry per cell, and sorts the rows
    // ascending. Example: cells (row 2, col 0), (row 2, col 3) and (row 0, col 1) give list rows
    // {1, 3}, so two URLs.
    std::set<int> rows;
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && index.row() < m_list.count())
            rows.insert(index.row() + 1);
    }
    // With no valid row there is no data, and Qt starts no drag.
    if (rows.empty())
        return nullptr;
    QList<QUrl> urls;
    for (const int row : rows)
        urls.append(fileUrl(m_list.row(row).key()));
    // The caller takes ownership of the returned data.
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

Qt::DropActions ListTableModel::supportedDragActions() const {
    return Qt::CopyAction;
}

// List rows 3..5 become Qt rows 2..4. Each begin call is closed by the end call of the
// notification that follows it.
void ListTableModel::rowsAboutToBeInserted(int first, int last) {
    beginInsertRows(QModelIndex(), first - 1, last - 1);
}

void ListTableModel::rowsInserted(int, int) {
    endInsertRows();
}

void ListTableModel::rowsAboutToBeRemoved(int first, int last) {
    beginRemoveRows(QModelIndex(), first - 1, last - 1);
}

void ListTableModel::rowsRemoved(int, int) {
    endRemoveRows();
}

// Every column of the one row is marked changed.
void ListTableModel::rowChanged(int index) {
    Q_EMIT dataChanged(this->index(index - 1, 0), this->index(index - 1, m_list.columnCount() - 1));
}

void ListTableModel::selectionChanged() {
    Q_EMIT listSelectionChanged();
}

void ListTableModel::aboutToReset() {
    beginResetModel();
}

void ListTableModel::reset() {
    endResetModel();
    Q_EMIT listColumnsReset();
    Q_EMIT listSelectionChanged();
}

// A reorder reaches Qt as a whole reset; reordered() then re-announces only the selection, while
// reset() also reports that the columns may have changed.
void ListTableModel::aboutToReorder() {
    beginResetModel();
}

void ListTableModel::reordered() {
    endResetModel();
    Q_EMIT listSelectionChanged();
}

void ListTableModel::textsChanged() {
    // With no rows, index(0, 0) would be invalid, so nothing is emitted.
    if (m_list.count() > 0) {
        Q_EMIT dataChanged(index(0, 0), index(m_list.count() - 1, m_list.columnCount() - 1));
    }
}

void ListTableModel::columnChanged(int column) {
    // The header section is 0-based, while listColumnChanged keeps the list's 1-based number.
    Q_EMIT headerDataChanged(Qt::Horizontal, column - 1, column - 1);
    Q_EMIT listColumnChanged(column);
}

void ListTableModel::highlightChanged(int) {
    Q_EMIT listHighlightChanged();
}

void ListTableModel::scrollRequested(int index) {
    Q_EMIT listScrollRequested(index);
}

} // namespace merovin
