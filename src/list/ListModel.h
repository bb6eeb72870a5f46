#pragma once

#include "codes/CodeSignature.h"
#include "list/CellColour.h"
#include "list/ListColumns.h"
#include "list/ListObserver.h"
#include "list/ListRow.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace merovin {

struct ScanRecord;

// The list as plain data: eighteen keyed columns, then one mark column per custom code, and
// the rows, keyed by native path bytes.
// Rows are addressed by their 1-based index in the current order; a key finds its row in
// constant time. Positions change only by append, reorder and removal.
class ListModel {
public:
    struct Column {
        ColumnDefinition definition;
        std::string caption;
        int width = DefaultColumnWidth;
    };

    ListModel();

    void addObserver(ListObserver* observer);
    void removeObserver(ListObserver* observer);

    int count() const { return static_cast<int>(m_rows.size()); }
    // Appends a row under key and returns its index; 0 when a row already has that key.
    int addRow(const std::string& key);
    // The index of the row with that key; 0 when there is none.
    int findRow(std::string_view key) const;
    const ListRow& row(int index) const { return *m_rows[static_cast<std::size_t>(index - 1)]; }
    void removeRow(int index);
    void clear();
    // Removes the selected rows among first..last in one pass; the rest keep their order.
    void removeSelected(int first, int last);
    // Rows in the order given: order[k] is the old index of the row that becomes index k + 1.
    void reorder(const std::vector<int>& order);

    // False when another row already has the new key; the row then keeps its own. The name,
    // tooltip and folder follow the key.
    bool setKey(int index, const std::string& key);
    // Writes what one scan of the row's file found, as adding a file does: the title always;
    // then "未测" for an unscanned record; else the marks with their colours, the file size (0
    // included), and the MIDI size and attributes when not empty (an earlier scan's stay where
    // this one has none).
    void writeScan(int index, const ScanRecord& record);
    // The `time` cell: the song's length as the player shows it.
    void setTime(int index, std::string text);
    void setSelected(int index, bool selected);
    void selectAll();

    // Case-folded title cell and key for the keyword search, kept until either changes.
    const std::string& foldedTitle(int index) const;
    const std::string& foldedKey(int index) const;

    // After the encoding of titles and names changed: the folded texts are made again when next
    // asked, and observers hear that every text may read differently.
    void textsReread();

    // 18 built-in columns plus one per custom code.
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    const Column& column(int index) const { return m_columns[static_cast<std::size_t>(index - 1)]; }
    void setCaption(int column, std::string caption);
    void setWidth(int column, int width);

    // The custom codes in column order; a code's column has the code's name as key and caption.
    const std::vector<CustomCode>& customCodes() const { return m_customCodes; }
    // Names a new code may not take: the built-in keys and captions and the codes' names.
    std::vector<std::string> takenColumnNames() const;
    // Appends the code's column, centred and 45 pixels wide, after the last one; observers hear
    // a reset. False, and nothing changes, when the name is empty or taken (see codeNameError).
    bool addCustomCode(CustomCode code);
    // Removes the code's column and its cells from every row; later code columns move left
    // by one. Observers hear a reset. False when no code has that name.
    bool removeCustomCode(std::string_view name);

    // Which position carries the row band (0 for none); it stays with the position, not the file.
    void HighlightRow(int row);
    int highlightedRow() const { return m_highlightedRow; }
    void makeVisible(int index);

private:
    ListRow& mutableRow(int index) { return *m_rows[static_cast<std::size_t>(index - 1)]; }
    void renumberFrom(int index);
    void buildFolded(const ListRow& row) const;
    template <typename Call> void notify(const Call& call);
    void removeRangeNotified(int first, int last);
    std::vector<std::pair<int, int>> selectedRuns(int first, int last) const;
    void pointCodeColumns();
    const std::string* attributeText(const std::string& text);

    std::vector<Column> m_columns;
    std::vector<CustomCode> m_customCodes; // the code columns' keys view into these names
    std::vector<std::unique_ptr<ListRow>> m_rows;
    std::unordered_map<std::string_view, ListRow*> m_byKey; // views into each row's own key
    // The few distinct attribute texts, shared by the rows; never shrinks, so rows may point in.
    std::set<std::string, std::less<>> m_attributeTexts;
    std::vector<ListObserver*> m_observers;
    int m_highlightedRow = 0;
};

} // namespace merovin
