/*
 * Turns a row's stored facts into the text and colour of each cell when a view asks. cell and
 * cellColour both split slots the same way. Slots above CellSlotCount are custom code cells, read
 * from the Extras' codeCells. The named built-in slots are made from the key, the title bytes, the
 * scan state, the time and the sizes. Any other slot is tried as a system code, whose bit in
 * m_codeMarks gives the mark.
 */
#include "list/ListRow.h"

#include "scan/SystemCodes.h"
#include "text/PathText.h"
#include "text/TitleText.h"

namespace merovin {

namespace {

constexpr const char* NotScannedText = "未测";

// A size of 0 or below gives an empty cell, so a music size of 0 reads as unwritten; the file size
// is tested separately below so that a zero-byte file shows 0.
std::string sizeText(std::int64_t size) {
    return size > 0 ? std::to_string(size) : std::string();
}

// The slot of each SystemCode's column follows the codes' order.
int systemCodeOfSlot(int slot) {
    for (std::size_t code = 0; code < SystemCodeCount; ++code) {
        if (slotOf(SystemCodeKeys[code]) == slot) {
            return static_cast<int>(code);
        }
    }
    return -1;
}

} // namespace

std::string ListRow::text() const {
    return FileNameOf(m_key);
}

std::string ListRow::timeText() const {
    return m_extras ? m_extras->time : std::string();
}

ListRow::CodeCell ListRow::codeCell(int slot) const {
    // The first custom code slot maps to index 0. A row with no Extras, or whose codeCells is
    // shorter than the index, reads as Unwritten, so a code column added after the row's scan
    // shows blank and uncoloured.
    const auto code = static_cast<std::size_t>(slot - customCodeSlot(0));
    return m_extras && code < m_extras->codeCells.size() ? m_extras->codeCells[code] : CodeCell::Unwritten;
}

std::string ListRow::cell(int slot) const {
    // Each slot number is looked up on the first call and kept in a function-local static for
    // every later call.
    static const int Path = slotOf("path");
    static const int Title = slotOf("title");
    static const int NotDefined = slotOf("notdefined");
    static const int Time = slotOf("time");
    static const int MusicSize = slotOf("musicsize");
    static const int FileSize = slotOf("filesize");
    static const int Attributes = slotOf("attr");
    if (slot > CellSlotCount) {
        return MarkOf(codeCell(slot) == CodeCell::Marked);
    }
    if (slot == Path) {
        return FolderOf(m_key);
    }
    if (slot == Title) {
        return titleText(m_titleBytes);
    }
    if (slot == NotDefined) {
        // The no-code cell shows the not-scanned word, or else MarkOf of whether a scan ran and
        // found no system code.
        return m_scanCell == ScanCell::NotScanned ? NotScannedText
                                                  : MarkOf(m_scanCell == ScanCell::Scanned && m_noCode);
    }
    if (slot == Time) {
        return timeText();
    }
    if (slot == MusicSize) {
        return sizeText(m_musicSize);
    }
    if (slot == FileSize) {
        return m_fileSize >= 0 ? std::to_string(m_fileSize) : std::string();
    }
    if (slot == Attributes) {
        return m_attributes ? *m_attributes : std::string();
    }
    // For example, if the slot belongs to system code 3, the mark is bit 3 of m_codeMarks.
    const int code = systemCodeOfSlot(slot);
    return code >= 0 ? MarkOf((m_codeMarks >> code & 1U) != 0) : std::string();
}

CellColour ListRow::cellColour(int slot) const {
    if (slot > CellSlotCount) {
        // A custom code cell takes the code colour once any scan wrote it, whether blank or
        // marked.
        return codeCell(slot) == CodeCell::Unwritten ? CellColour{} : CodeColour;
    }
    if (!m_scanColours) {
        return {};
    }
    if (slot == slotOf("notdefined")) {
        return NotDefinedColour;
    }
    // Among built-in cells, only the no-code and system code cells are coloured; path, title,
    // time, sizes and attributes keep the default.
    return systemCodeOfSlot(slot) >= 0 ? CodeColour : CellColour{};
}

} // namespace merovin
