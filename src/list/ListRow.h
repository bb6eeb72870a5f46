#pragma once

#include "list/CellColour.h"
#include "list/ListColumns.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace merovin {

// The colours a scan gives its mark cells.
inline constexpr CellColour NotDefinedColour = CellColour::rgb(8, 88, 188);
inline constexpr CellColour CodeColour = CellColour::rgb(188, 88, 8);
// A file that is not MIDI keeps its cells but is drawn in grey, and its tooltip says so after
// the path.
inline constexpr CellColour NotMidiColour = CellColour::rgb(128, 128, 128);
inline constexpr i18n::Text NotMidiNote = i18n::text("list", "非MIDI文件");

// What the no-code column holds: nothing yet, the not-scanned word, or the scan's mark.
enum class ScanCell : std::uint8_t { Unwritten, NotScanned, Scanned };

// One file of the list, stored as what it needs rather than as text: the key (the native path
// bytes), the title's raw bytes and the scan's facts. The name, the folder and every cell's text
// are made from them when asked, so a list of 100,000 rows holds no column of strings. Only
// ListModel changes a row, so that its observers hear of every change.
class ListRow {
public:
    const std::string& key() const { return m_key; }
    // The file name: the key after its last separator.
    std::string text() const;
    const std::string& tooltip() const { return m_key; }
    // The bytes a cell shows, to be read with displayText; texts the scanner made are UTF-8.
    // slot 1..17 (see slotOf), then one per custom code column (see customCodeSlot).
    std::string cell(int slot) const;
    CellColour cellColour(int slot) const;
    bool selected() const { return m_selected; }
    int index() const { return m_index; }

    const std::string& titleBytes() const { return m_titleBytes; }
    // 0 when the cell is empty: no scan wrote a size above 0.
    std::int64_t musicSize() const { return m_musicSize; }
    // -1 when the cell is empty: the file was never scanned. A zero-byte file shows 0.
    std::int64_t fileSize() const { return m_fileSize; }
    // Scanned, and not a MIDI file (see ScanRecord::NotMidi); never true for an unscanned row.
    bool notMidi() const { return m_notMidi; }
    // The last scan found SystemCode code (an index into SystemCodeKeys); false when unscanned.
    bool found(std::size_t code) const { return code < 16 && (m_codeMarks >> code & 1U) != 0; }

private:
    friend class ListModel;

    // A custom code's cell: unwritten, or written by a scan (with its colour) as blank or marked.
    enum class CodeCell : std::uint8_t { Unwritten, Blank, Marked };
    // What few rows have: a played song's length, the custom code cells.
    struct Extras {
        std::string time;
        std::vector<CodeCell> codeCells;
    };
    // Case-folded title and key, built by the first search that needs them.
    struct Folded {
        std::string title;
        std::string key;
    };

    std::string timeText() const;
    CodeCell codeCell(int slot) const;

    std::string m_key;
    std::string m_titleBytes;
    std::int64_t m_musicSize = 0;
    std::int64_t m_fileSize = -1;
    const std::string* m_attributes = nullptr; // one of the model's texts; none for an empty cell
    std::unique_ptr<Extras> m_extras;
    mutable std::unique_ptr<Folded> m_folded;
    int m_index = 0;
    std::uint16_t m_codeMarks = 0; // bit k: SystemCode k was found
    ScanCell m_scanCell = ScanCell::Unwritten;
    bool m_noCode = false;      // the last scan found no SystemCode
    bool m_scanColours = false; // a scan wrote the mark cells, which keep its colours
    bool m_notMidi = false;
    bool m_selected = false;
};

} // namespace merovin
