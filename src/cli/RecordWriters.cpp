/*
 * Turns scan records into table, CSV or JSON-lines text in a shared OutputBuffer, and
 * makeRecordWriter picks the writer. The JSON writer reserves worst-case room for each record and
 * writes through a raw pointer. The CSV writer appends fields to the buffer's text. The table
 * writer keeps escaped rows until finish so that it can pad every column. Custom code columns
 * follow the fixed ones in codeNames order. A record with fewer CustomFound flags than there are
 * codes counts the rest as not found.
 */
#include "cli/RecordWriters.h"

#include "cli/DisplayWidth.h"
#include "cli/ListCells.h"
#include "cli/TextEscapes.h"
#include "scan/SystemCodes.h"
#include "text/PathText.h"
#include "text/TextCodec.h"
#include "text/TitleText.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <vector>

namespace merovin {

namespace {

using Row = std::vector<std::string>;

// The list's cells for a record, then one mark per custom code.
Row rowCells(const ScanRecord& record, std::size_t codeCount) {
    const auto cells = listCells(record);
    Row row(cells.begin(), cells.end());
    for (std::size_t code = 0; code < codeCount; ++code) {
        row.push_back(MarkOf(code < record.CustomFound.size() && record.CustomFound[code]));
    }
    return row;
}

// Table headers use the columns' captions and CSV headers use their keys. Custom codes are named
// as given in both.
Row headerCells(const std::vector<std::string>& codeNames, bool captions) {
    Row row;
    for (const auto& column : ListCellColumns) {
        row.emplace_back(captions ? column.caption : column.key);
    }
    row.insert(row.end(), codeNames.begin(), codeNames.end());
    return row;
}

// Only fixed list columns can be right-aligned. Custom code columns lie past ListCellCount, so
// they always pad on the right.
bool rightAligned(std::size_t column) {
    return column < ListCellCount && ListCellColumns[column].rightAligned;
}

// The list's text of a native name or folder as a CSV field; only a name that is not UTF-8
// needs a converted copy.
void appendDisplayField(std::string& out, std::string_view bytes) {
    if (isValidUtf8(bytes)) {
        appendCsvField(out, bytes);
    } else {
        appendCsvField(out, displayText(bytes));
    }
}

class JsonlWriter : public RecordWriter {
public:
    JsonlWriter(OutputBuffer& out, const std::vector<std::string>& codeNames) : RecordWriter(out) {
        // Each system code gets its member text in both forms, false and true. The first carries
        // the object's opening brace and the rest a leading comma, so write only has to pick one
        // by index.
        for (std::size_t i = 0; i < SystemCodeCount; ++i) {
            const std::string member = (i == 0 ? "{\"" : ",\"") + std::string(SystemCodeKeys[i]) + "\":";
            m_found[i] = {FoundMember(member + "false"), FoundMember(member + "true")};
        }
        for (std::size_t i = 0; i < codeNames.size(); ++i) {
            const std::string member = (i == 0 ? ",\"Custom\":{" : ",") + jsonString(codeNames[i]) + ":";
            m_custom.push_back({member + "false", member + "true"});
            // Only the false text is added. It is one byte longer than the true one, so the sum
            // covers any mix of flags.
            m_membersRoom += m_custom.back()[0].size();
        }
    }

    void write(const ScanRecord& r) override {
        const std::string title = titleText(r.TitleBytes);
        // The worst-case size of this record's output is fixed before writing, so the puts below
        // need no bounds checks. The assert after them checks this bound in debug builds.
        const std::size_t room = FixedRoom + m_membersRoom + jsonStringRoom(r.Path.size()) +
                                 jsonStringRoom(title.size()) + jsonStringRoom(r.Attributes.size());
        char* at = m_out.room(room);
        [[maybe_unused]] const char* const roomEnd = at + room;
        at = put(at, "{\"Path\":");
        at = writeJsonString(at, r.Path);
        at = put(at, ",\"Title\":");
        at = writeJsonString(at, title);
        at = put(at, ",\"MusicSize\":");
        at = putNumber(at, r.MusicSize);
        at = put(at, ",\"FileSize\":");
        at = putNumber(at, r.FileSize);
        at = put(at, ",\"Attributes\":");
        at = writeJsonString(at, r.Attributes);
        at = put(at, ",\"CodeCount\":");
        at = putNumber(at, r.CodeCount);
        at = put(at, ",\"Found\":");
        for (std::size_t i = 0; i < SystemCodeCount; ++i) {
            const FoundMember& member = m_found[i][r.Found[i] ? 1 : 0];
            // Copies all 16 bytes but advances only by the member's length, so the next member
            // overwrites the spare bytes. This is why FixedRoom counts 16 bytes per Found member.
            std::memcpy(at, member.text.data(), member.text.size());
            at += member.size;
        }
        at = put(at, "}");
        for (std::size_t i = 0; i < m_custom.size(); ++i) {
            at = put(at, m_custom[i][i < r.CustomFound.size() && r.CustomFound[i] ? 1 : 0]);
        }
        // With custom codes, one brace closes "Custom" and the second closes the record.
        at = put(at, m_custom.empty() ? "}\n" : "}}\n");
        assert(at <= roomEnd);
        // Passes the end of what was actually written, which usually falls short of the reserved
        // room.
        m_out.keepUpTo(at);
        m_out.recordDone();
    }

private:
    // A system code's "Found" member, with the brace or comma before it, in a fixed 16 bytes that
    // are copied whole: two moves instead of a copy of its length.
    struct FoundMember {
        FoundMember() = default;
        explicit FoundMember(std::string_view member) : size(member.size()) {
            std::copy(member.begin(), member.end(), text.begin());
        }
        std::array<char, 16> text{};
        std::size_t size = 0;
    };
    // A leading brace or comma, two quotes, a colon and "false" add 9 bytes to the key. So a key
    // of up to 7 bytes fits.
    static_assert(std::ranges::all_of(SystemCodeKeys, [](std::string_view key) { return key.size() + 9 <= 16; }),
                  "a Found member fits its 16 bytes");

    // Room for the names and punctuation written above (82 bytes), three numbers, and the Found
    // members, each copied in 16 bytes.
    static constexpr std::size_t FixedRoom = 96 + 3 * NumberRoom + 16 * SystemCodeCount;

    std::array<std::array<FoundMember, 2>, SystemCodeCount> m_found;
    // Each custom code's "Custom" member, false and true, with what comes before it (a comma or
    // the object's name).
    std::vector<std::array<std::string, 2>> m_custom;
    std::size_t m_membersRoom = 0; // all of them, false being the longer
};

// The list's cells written straight into the output, the same texts listCells gives.
class CsvWriter : public RecordWriter {
public:
    // The header line is written once, from the columns' keys. It is comma-separated and ends with
    // CRLF, like every record.
    CsvWriter(OutputBuffer& out, const std::vector<std::string>& codeNames)
        : RecordWriter(out), m_codeCount(codeNames.size()) {
        const auto header = headerCells(codeNames, false);
        for (std::size_t i = 0; i < header.size(); ++i) {
            m_out.text() += i == 0 ? "" : ",";
            appendCsvField(m_out.text(), header[i]);
        }
        m_out.text() += "\r\n";
    }

    void write(const ScanRecord& r) override {
        std::string& out = m_out.text();
        const std::string_view path = r.Path;
        // The name is what follows the last separator, and the folder keeps that separator. With
        // '/' as separator, "a/b/c.mid" gives "c.mid" and "a/b/". A path with no separator gives
        // the whole path as name and an empty folder.
        const auto slash = path.rfind(FolderSeparator);
        const auto nameStart = slash == std::string_view::npos ? 0 : slash + 1;
        appendDisplayField(out, path.substr(nameStart));
        out += ',';
        appendDisplayField(out, path.substr(0, nameStart));
        out += ',';
        appendCsvField(out, titleText(r.TitleBytes));
        // A negative CodeCount writes a fixed text in the code count column and leaves every
        // system code, size and attributes field empty. CodeCount 0 gets the mark, and a positive
        // count gets an empty field.
        out += r.CodeCount < 0 ? ",未测" : (r.CodeCount == 0 ? ",★" : ",");
        for (std::size_t i = 0; i < SystemCodeCount; ++i) {
            out += r.CodeCount >= 0 && r.Found[i] ? ",★" : ",";
        }
        appendSize(out, r.CodeCount < 0 ? 0 : r.MusicSize);
        appendSize(out, r.CodeCount < 0 ? 0 : r.FileSize);
        out += ',';
        if (r.CodeCount >= 0) {
            appendCsvField(out, r.Attributes);
        }
        for (std::size_t code = 0; code < m_codeCount; ++code) {
            out += code < r.CustomFound.size() && r.CustomFound[code] ? ",★" : ",";
        }
        out += "\r\n";
        m_out.recordDone();
    }

private:
    // Zero or negative sizes give an empty field, as does every size of a record with a negative
    // CodeCount.
    static void appendSize(std::string& out, std::int64_t size) {
        out += ',';
        if (size > 0) {
            appendNumber(out, size);
        }
    }

    std::size_t m_codeCount;
};

// Rows are kept until the end so that every column can be as wide as its widest cell.
class TableWriter : public RecordWriter {
public:
    TableWriter(OutputBuffer& out, const std::vector<std::string>& codeNames)
        : RecordWriter(out), m_codeCount(codeNames.size()) {
        // Header cells pass through terminalText like the rows, so widths are measured on the same
        // escaped text.
        Row header = headerCells(codeNames, true);
        for (auto& cell : header) {
            cell = terminalText(cell);
        }
        m_rows.push_back(std::move(header));
    }

    void write(const ScanRecord& record) override {
        auto cells = rowCells(record, m_codeCount);
        for (auto& cell : cells) {
            cell = terminalText(cell);
        }
        m_rows.push_back(cells);
    }

    // Works in two passes: first it finds the widest display width per column, then it pads each
    // row to those widths. The constructor always pushes the header, so front() exists even when
    // there are no records.
    void finish() override {
        std::vector<std::size_t> widths(m_rows.front().size(), 0);
        for (const auto& row : m_rows) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                widths[i] = std::max(widths[i], displayWidth(row[i]));
            }
        }
        for (const auto& row : m_rows) {
            writeRow(row, widths);
            m_out.recordDone();
        }
        m_out.flush();
    }

private:
    void writeRow(const Row& row, const std::vector<std::size_t>& widths) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Never negative, because each width is the maximum over all rows, this one included.
            const std::string padding(widths[i] - displayWidth(row[i]), ' ');
            line += i == 0 ? "" : "  ";
            line += rightAligned(i) ? padding + row[i] : row[i] + padding;
        }
        // Drops trailing padding. On a line of only spaces the search gives npos, and npos + 1
        // wraps to 0, so the line becomes empty.
        line.erase(line.find_last_not_of(' ') + 1);
        m_out.text() += line;
        m_out.text() += '\n';
    }

    std::size_t m_codeCount;
    std::vector<Row> m_rows;
};

} // namespace

std::unique_ptr<RecordWriter> makeRecordWriter(OutputFormat format, OutputBuffer& out,
                                               std::vector<std::string> codeNames) {
    // Table, and any value not matched, falls through to the table writer after the switch.
    switch (format) {
    case OutputFormat::Csv:
        return std::make_unique<CsvWriter>(out, codeNames);
    case OutputFormat::Jsonl:
        return std::make_unique<JsonlWriter>(out, codeNames);
    case OutputFormat::Table:
        break;
    }
    return std::make_unique<TableWriter>(out, codeNames);
}

} // namespace merovin
