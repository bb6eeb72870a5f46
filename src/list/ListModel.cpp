/*
 * Holds the list's rows, its columns and the custom codes. Each row is a ListRow owned through a
 * unique_ptr in m_rows and carries its own 1-based m_index. m_byKey maps each row's key to that
 * same object, so moving rows only has to renumber them. Every structural change is bracketed by
 * an "about to" notification and a "done" notification to each observer. Large changes use a reset
 * pair instead of per-row messages. Case-folded title and key texts are built on first request and
 * kept until the row's key or title changes.
 */
#include "list/ListModel.h"

#include "codes/CustomCode.h"
#include "list/TextFold.h"
#include "scan/ScanRecord.h"
#include "scan/SystemCodes.h"
#include "text/TextCodec.h"
#include "text/TitleText.h"

#include <algorithm>
#include <utility>

namespace merovin {

namespace {

// Beyond this many separate runs of removed rows a view is better off rebuilding than
// hearing of each run.
constexpr int MaxNotifiedRuns = 16;

} // namespace

ListModel::ListModel() {
    for (const ColumnDefinition& definition : ColumnDefinitions) {
        // Built-in columns start with their design caption and a width of 45 pixels; custom code
        // columns are appended after them.
        m_columns.push_back({definition, std::string(definition.caption), DefaultColumnWidth});
    }
}

template <typename Call> void ListModel::notify(const Call& call) {
    for (ListObserver* observer : m_observers) {
        call(*observer);
    }
}

void ListModel::addObserver(ListObserver* observer) {
    // Observers are not checked for repeats, so one added twice hears each change twice;
    // removeObserver takes out every copy.
    m_observers.push_back(observer);
}

void ListModel::removeObserver(ListObserver* observer) {
    std::erase(m_observers, observer);
}

int ListModel::addRow(const std::string& key) {
    // A repeated key leaves the list unchanged and sends no notification; callers read 0 as
    // "already there".
    if (m_byKey.contains(key)) {
        return 0;
    }
    // New rows always go at the end: with 4 rows the new one is 5.
    const int index = count() + 1;
    notify([&](ListObserver& o) { o.rowsAboutToBeInserted(index, index); });
    auto row = std::make_unique<ListRow>();
    row->m_key = key;
    row->m_index = index;
    m_byKey.emplace(row->m_key, row.get());
    m_rows.push_back(std::move(row));
    notify([&](ListObserver& o) { o.rowsInserted(index, index); });
    return index;
}

int ListModel::findRow(std::string_view key) const {
    const auto found = m_byKey.find(key);
    return found == m_byKey.end() ? 0 : found->second->m_index;
}

void ListModel::renumberFrom(int index) {
    // Rows before index keep their numbers. After removing rows 3..4 of 6, old rows 5 and 6 become
    // 3 and 4.
    for (int i = index; i <= count(); ++i) {
        mutableRow(i).m_index = i;
    }
}

void ListModel::removeRangeNotified(int first, int last) {
    notify([&](ListObserver& o) { o.rowsAboutToBeRemoved(first, last); });
    // The keys are read from the rows and erased from m_byKey while the rows still exist, before
    // erase destroys them.
    for (int i = first; i <= last; ++i) {
        m_byKey.erase(row(i).m_key);
    }
    // The 1-based range first..last is the 0-based range [first-1, last): first=2, last=3 erases
    // elements 1 and 2.
    m_rows.erase(m_rows.begin() + (first - 1), m_rows.begin() + last);
    renumberFrom(first);
    notify([&](ListObserver& o) { o.rowsRemoved(first, last); });
}

void ListModel::removeRow(int index) {
    removeRangeNotified(index, index);
}

void ListModel::clear() {
    notify([](ListObserver& o) { o.aboutToReset(); });
    m_byKey.clear();
    m_rows.clear();
    notify([](ListObserver& o) { o.reset(); });
}

// The runs of selected rows among first..last, gathered only up to one more than a view is told
// of one by one: past that the count no longer matters, and a long list of runs is not built.
std::vector<std::pair<int, int>> ListModel::selectedRuns(int first, int last) const {
    std::vector<std::pair<int, int>> runs;
    runs.reserve(MaxNotifiedRuns + 1);
    // Example: rows 2, 3 and 5 selected in 1..6 give the runs (2,3) and (5,5).
    for (int i = first; i <= last; ++i) {
        if (!row(i).m_selected) {
            continue;
        }
        if (!runs.empty() && runs.back().second == i - 1) {
            runs.back().second = i;
        } else if (runs.size() > static_cast<std::size_t>(MaxNotifiedRuns)) {
            break;
        } else {
            runs.emplace_back(i, i);
        }
    }
    return runs;
}

void ListModel::removeSelected(int first, int last) {
    const auto runs = selectedRuns(first, last);
    if (runs.size() <= static_cast<std::size_t>(MaxNotifiedRuns)) {
        // Runs are removed from the last one back, so earlier runs keep their indices. Removing
        // (2,3) first would turn old row 5 into row 3.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            removeRangeNotified(run->first, run->second);
        }
        return;
    }
    notify([](ListObserver& o) { o.aboutToReset(); });
    // Rows before first are never touched. From first on, kept rows are moved down in place, in
    // their old order.
    auto kept = m_rows.begin() + (first - 1);
    for (auto it = kept; it != m_rows.end(); ++it) {
        ListRow& candidate = **it;
        // m_index still holds the old numbers during this pass, because renumbering happens only
        // after the compaction.
        if (candidate.m_selected && candidate.m_index <= last) {
            m_byKey.erase(candidate.m_key);
            it->reset();
        } else {
            if (kept != it) {
                *kept = std::move(*it);
            }
            ++kept;
        }
    }
    m_rows.erase(kept, m_rows.end());
    renumberFrom(first);
    notify([](ListObserver& o) { o.reset(); });
}

void ListModel::reorder(const std::vector<int>& order) {
    notify([](ListObserver& o) { o.aboutToReorder(); });
    std::vector<std::unique_ptr<ListRow>> sorted;
    sorted.reserve(m_rows.size());
    // order[k] is the old index of the row that becomes row k+1; each old index has to appear
    // exactly once. Example: {3,1,2} moves old row 3 to the top.
    for (const int oldIndex : order) {
        sorted.push_back(std::move(m_rows[static_cast<std::size_t>(oldIndex - 1)]));
    }
    // Only the owning pointers move and the ListRow objects stay where they are, so m_byKey needs
    // no change.
    m_rows = std::move(sorted);
    renumberFrom(1);
    notify([](ListObserver& o) { o.reordered(); });
}

bool ListModel::setKey(int index, const std::string& key) {
    ListRow& target = mutableRow(index);
    // Setting a row's current key counts as success and sends no notification.
    if (target.m_key == key) {
        return true;
    }
    // A key held by another row is refused and the row keeps its old key.
    if (m_byKey.contains(key)) {
        return false;
    }
    m_byKey.erase(target.m_key);
    target.m_key = key;
    // The folded key text is built from the key, so it is dropped and rebuilt on the next request.
    target.m_folded.reset();
    m_byKey.emplace(target.m_key, &target);
    notify([&](ListObserver& o) { o.rowChanged(index); });
    return true;
}

const std::string* ListModel::attributeText(const std::string& text) {
    if (text.empty()) {
        return nullptr;
    }
    // Equal attribute texts are stored once in m_attributeTexts, and each row points at that
    // entry.
    return &*m_attributeTexts.insert(text).first;
}

void ListModel::writeScan(int index, const ScanRecord& record) {
    ListRow& target = mutableRow(index);
    target.m_titleBytes = record.TitleBytes;
    target.m_folded.reset();
    target.m_notMidi = record.CodeCount >= 0 && record.NotMidi;
    // A record with no scan only updates the title and leaves the earlier code, size and attribute
    // cells unchanged.
    if (record.CodeCount < 0) {
        target.m_scanCell = ScanCell::NotScanned;
        notify([&](ListObserver& o) { o.rowChanged(index); });
        return;
    }
    target.m_scanCell = ScanCell::Scanned;
    target.m_scanColours = true;
    target.m_noCode = record.CodeCount == 0;
    target.m_codeMarks = 0;
    for (std::size_t code = 0; code < SystemCodeCount; ++code) {
        // Bit k is set when system code k was found: Found[0] and Found[2] give 0b101, that is 5.
        target.m_codeMarks |= static_cast<std::uint16_t>(record.Found[code] ? 1U << code : 0U);
    }
    if (!record.CustomFound.empty()) {
        if (!target.m_extras) {
            target.m_extras = std::make_unique<ListRow::Extras>();
        }
        auto& cells = target.m_extras->codeCells;
        // The cells are grown to at least the record's count, never shrunk. With 3 cells and a
        // record of 2, the third keeps its old value.
        cells.resize(std::max(cells.size(), record.CustomFound.size()), ListRow::CodeCell::Unwritten);
        for (std::size_t code = 0; code < record.CustomFound.size(); ++code) {
            cells[code] = record.CustomFound[code] ? ListRow::CodeCell::Marked : ListRow::CodeCell::Blank;
        }
    }
    // A music size of 0 and empty attributes keep the values already shown, while the file size is
    // always replaced.
    if (record.MusicSize > 0) {
        target.m_musicSize = record.MusicSize;
    }
    target.m_fileSize = record.FileSize;
    if (!record.Attributes.empty()) {
        target.m_attributes = attributeText(record.Attributes);
    }
    notify([&](ListObserver& o) { o.rowChanged(index); });
}

void ListModel::setTime(int index, std::string text) {
    ListRow& target = mutableRow(index);
    // Extras is allocated only when a row first needs a time or custom code cells.
    if (!target.m_extras) {
        target.m_extras = std::make_unique<ListRow::Extras>();
    }
    target.m_extras->time = std::move(text);
    notify([&](ListObserver& o) { o.rowChanged(index); });
}

void ListModel::setSelected(int index, bool selected) {
    mutableRow(index).m_selected = selected;
    notify([](ListObserver& o) { o.selectionChanged(); });
}

void ListModel::selectAll() {
    for (auto& each : m_rows) {
        each->m_selected = true;
    }
    notify([](ListObserver& o) { o.selectionChanged(); });
}

void ListModel::buildFolded(const ListRow& target) const {
    // Builds both folded texts together, so either accessor fills the cache for the other one as
    // well.
    target.m_folded = std::make_unique<ListRow::Folded>(
        ListRow::Folded{foldCase(titleText(target.m_titleBytes)), foldCase(displayText(target.m_key))});
}

const std::string& ListModel::foldedTitle(int index) const {
    const ListRow& target = row(index);
    // The returned reference stays valid until setKey, writeScan or textsReread resets this row's
    // cache.
    if (!target.m_folded) {
        buildFolded(target);
    }
    return target.m_folded->title;
}

const std::string& ListModel::foldedKey(int index) const {
    const ListRow& target = row(index);
    if (!target.m_folded) {
        buildFolded(target);
    }
    return target.m_folded->key;
}

void ListModel::textsReread() {
    for (auto& each : m_rows) {
        // Every folded text is rebuilt on its next request, and observers redraw through
        // textsChanged.
        each->m_folded.reset();
    }
    notify([](ListObserver& o) { o.textsChanged(); });
}

void ListModel::setCaption(int column, std::string caption) {
    // column is 1-based, so custom code k is column ColumnCount + 1 + k.
    m_columns[static_cast<std::size_t>(column - 1)].caption = std::move(caption);
    notify([&](ListObserver& o) { o.columnChanged(column); });
}

void ListModel::setWidth(int column, int width) {
    m_columns[static_cast<std::size_t>(column - 1)].width = width;
    notify([&](ListObserver& o) { o.columnChanged(column); });
}

std::vector<std::string> ListModel::takenColumnNames() const {
    // A custom code's name may repeat neither a built-in key or caption nor another code's name.
    std::vector<std::string> names = builtInColumnNames();
    for (const CustomCode& code : m_customCodes) {
        names.push_back(code.name);
    }
    return names;
}

// A code column's key and design caption view into the code's name, which moves whenever the
// codes do.
void ListModel::pointCodeColumns() {
    for (std::size_t code = 0; code < m_customCodes.size(); ++code) {
        const std::string_view name = m_customCodes[code].name;
        // m_columns[ColumnCount + code] is 1-based column ColumnCount + 1 + code. Adding or
        // removing a code moves the names, so every view is re-pointed afterwards.
        m_columns[ColumnCount + code].definition = {name, name, Alignment::Centre};
    }
}

bool ListModel::addCustomCode(CustomCode code) {
    // A name is rejected whenever codeNameError returns a message; the list and observers are then
    // left untouched.
    if (!codeNameError(code.name, takenColumnNames()).empty()) {
        return false;
    }
    notify([](ListObserver& o) { o.aboutToReset(); });
    // The column starts with an empty definition, which pointCodeColumns fills in once the code is
    // stored.
    m_columns.push_back({{}, code.name, DefaultColumnWidth});
    m_customCodes.push_back(std::move(code));
    pointCodeColumns();
    notify([](ListObserver& o) { o.reset(); });
    return true;
}

bool ListModel::removeCustomCode(std::string_view name) {
    const auto found = std::ranges::find(m_customCodes, name, &CustomCode::name);
    if (found == m_customCodes.end()) {
        return false;
    }
    const auto code = static_cast<std::size_t>(found - m_customCodes.begin());
    notify([](ListObserver& o) { o.aboutToReset(); });
    for (auto& each : m_rows) {
        // Rows never scanned with this code hold fewer cells and are left as they are. For the
        // rest, later codes' cells shift down one place: with codes A, B, C, removing B moves C's
        // cell from 2 to 1.
        if (each->m_extras && code < each->m_extras->codeCells.size()) {
            auto& cells = each->m_extras->codeCells;
            cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(code));
        }
    }
    m_columns.erase(m_columns.begin() + static_cast<std::ptrdiff_t>(ColumnCount + code));
    m_customCodes.erase(found);
    pointCodeColumns();
    notify([](ListObserver& o) { o.reset(); });
    return true;
}

void ListModel::HighlightRow(int row) {
    // Negative rows become 0, and observers receive the value after clamping.
    m_highlightedRow = std::max(row, 0);
    notify([&](ListObserver& o) { o.highlightChanged(m_highlightedRow); });
}

void ListModel::makeVisible(int index) {
    // Only a notification; the model's state does not change.
    notify([&](ListObserver& o) { o.scrollRequested(index); });
}

} // namespace merovin
