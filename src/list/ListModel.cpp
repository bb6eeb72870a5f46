#include "list/ListModel.h"

#include "list/TextFold.h"
#include "scan/TextCodec.h"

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
        m_columns.push_back({definition, std::string(definition.caption), DefaultColumnWidth});
    }
}

template <typename Call> void ListModel::notify(const Call& call) {
    for (ListObserver* observer : m_observers) {
        call(*observer);
    }
}

void ListModel::addObserver(ListObserver* observer) {
    m_observers.push_back(observer);
}

void ListModel::removeObserver(ListObserver* observer) {
    std::erase(m_observers, observer);
}

int ListModel::addRow(const std::string& key) {
    if (m_byKey.contains(key)) {
        return 0;
    }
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
    for (int i = index; i <= count(); ++i) {
        mutableRow(i).m_index = i;
    }
}

void ListModel::removeRangeNotified(int first, int last) {
    notify([&](ListObserver& o) { o.rowsAboutToBeRemoved(first, last); });
    for (int i = first; i <= last; ++i) {
        m_byKey.erase(row(i).m_key);
    }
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

void ListModel::removeSelected(int first, int last) {
    std::vector<std::pair<int, int>> runs;
    for (int i = first; i <= last; ++i) {
        if (!row(i).m_selected) {
            continue;
        }
        if (!runs.empty() && runs.back().second == i - 1) {
            runs.back().second = i;
        } else {
            runs.emplace_back(i, i);
        }
    }
    if (runs.size() <= static_cast<std::size_t>(MaxNotifiedRuns)) {
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            removeRangeNotified(run->first, run->second);
        }
        return;
    }
    notify([](ListObserver& o) { o.aboutToReset(); });
    auto kept = m_rows.begin() + (first - 1);
    for (auto it = kept; it != m_rows.end(); ++it) {
        ListRow& candidate = **it;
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
    for (const int oldIndex : order) {
        sorted.push_back(std::move(m_rows[static_cast<std::size_t>(oldIndex - 1)]));
    }
    m_rows = std::move(sorted);
    renumberFrom(1);
    notify([](ListObserver& o) { o.reordered(); });
}

bool ListModel::setKey(int index, const std::string& key) {
    ListRow& target = mutableRow(index);
    if (target.m_key == key) {
        return true;
    }
    if (m_byKey.contains(key)) {
        return false;
    }
    m_byKey.erase(target.m_key);
    target.m_key = key;
    target.m_foldedValid = false;
    m_byKey.emplace(target.m_key, &target);
    notify([&](ListObserver& o) { o.rowChanged(index); });
    return true;
}

void ListModel::setText(int index, std::string text) {
    mutableRow(index).m_text = std::move(text);
    notify([&](ListObserver& o) { o.rowChanged(index); });
}

void ListModel::setTooltip(int index, std::string tooltip) {
    mutableRow(index).m_tooltip = std::move(tooltip);
    notify([&](ListObserver& o) { o.rowChanged(index); });
}

void ListModel::setCell(int index, int slot, std::string text) {
    ListRow& target = mutableRow(index);
    target.m_cells[static_cast<std::size_t>(slot - 1)] = std::move(text);
    if (slot == slotOf("title")) {
        target.m_foldedValid = false;
    }
    notify([&](ListObserver& o) { o.rowChanged(index); });
}

void ListModel::setCellColour(int index, int slot, CellColour colour) {
    mutableRow(index).m_colours[static_cast<std::size_t>(slot - 1)] = colour;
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
    target.m_foldedTitle = foldCase(displayText(target.cell(slotOf("title"))));
    target.m_foldedKey = foldCase(displayText(target.m_key));
    target.m_foldedValid = true;
}

const std::string& ListModel::foldedTitle(int index) const {
    const ListRow& target = row(index);
    if (!target.m_foldedValid) {
        buildFolded(target);
    }
    return target.m_foldedTitle;
}

const std::string& ListModel::foldedKey(int index) const {
    const ListRow& target = row(index);
    if (!target.m_foldedValid) {
        buildFolded(target);
    }
    return target.m_foldedKey;
}

void ListModel::setCaption(int column, std::string caption) {
    m_columns[static_cast<std::size_t>(column - 1)].caption = std::move(caption);
    notify([&](ListObserver& o) { o.columnChanged(column); });
}

void ListModel::setWidth(int column, int width) {
    m_columns[static_cast<std::size_t>(column - 1)].width = width;
    notify([&](ListObserver& o) { o.columnChanged(column); });
}

void ListModel::HighlightRow(int row) {
    m_highlightedRow = std::max(row, 0);
    notify([&](ListObserver& o) { o.highlightChanged(m_highlightedRow); });
}

void ListModel::makeVisible(int index) {
    notify([&](ListObserver& o) { o.scrollRequested(index); });
}

} // namespace merovin
