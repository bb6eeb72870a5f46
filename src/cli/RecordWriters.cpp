#include "cli/RecordWriters.h"

#include "cli/DisplayWidth.h"
#include "cli/ListCells.h"
#include "cli/TextEscapes.h"
#include "scan/PathText.h"
#include "scan/SystemCodes.h"
#include "scan/TitleText.h"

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

Row headerCells(const std::vector<std::string>& codeNames, bool captions) {
    Row row;
    for (const auto& column : ListCellColumns) {
        row.emplace_back(captions ? column.caption : column.key);
    }
    row.insert(row.end(), codeNames.begin(), codeNames.end());
    return row;
}

bool rightAligned(std::size_t column) {
    return column < ListCellCount && ListCellColumns[column].rightAligned;
}

class JsonlWriter : public RecordWriter {
public:
    JsonlWriter(std::ostream& out, std::vector<std::string> codeNames)
        : m_out(out), m_codeNames(std::move(codeNames)) {}

    void write(const ScanRecord& r) override {
        m_out << "{\"Path\":" << jsonString(r.Path) << ",\"Title\":" << jsonString(titleText(r.TitleBytes))
              << ",\"MusicSize\":" << r.MusicSize << ",\"FileSize\":" << r.FileSize
              << ",\"Attributes\":" << jsonString(r.Attributes) << ",\"CodeCount\":" << r.CodeCount << ",\"Found\":{";
        for (std::size_t i = 0; i < SystemCodeCount; ++i) {
            m_out << (i == 0 ? "\"" : ",\"") << SystemCodeKeys[i] << "\":" << (r.Found[i] ? "true" : "false");
        }
        m_out << "}";
        writeCustom(r);
        m_out << "}\n";
    }
    void finish() override { m_out.flush(); }

private:
    void writeCustom(const ScanRecord& r) {
        if (m_codeNames.empty()) {
            return;
        }
        m_out << ",\"Custom\":{";
        for (std::size_t i = 0; i < m_codeNames.size(); ++i) {
            const bool found = i < r.CustomFound.size() && r.CustomFound[i];
            m_out << (i == 0 ? "" : ",") << jsonString(m_codeNames[i]) << ":" << (found ? "true" : "false");
        }
        m_out << "}";
    }

    std::ostream& m_out;
    std::vector<std::string> m_codeNames;
};

class CsvWriter : public RecordWriter {
public:
    CsvWriter(std::ostream& out, const std::vector<std::string>& codeNames)
        : m_out(out), m_codeCount(codeNames.size()) {
        writeRow(headerCells(codeNames, false));
    }

    void write(const ScanRecord& record) override { writeRow(rowCells(record, m_codeCount)); }
    void finish() override { m_out.flush(); }

private:
    void writeRow(const Row& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            m_out << (i == 0 ? "" : ",") << csvField(cells[i]);
        }
        m_out << "\r\n";
    }

    std::ostream& m_out;
    std::size_t m_codeCount;
};

// Rows are kept until the end so that every column can be as wide as its widest cell.
class TableWriter : public RecordWriter {
public:
    TableWriter(std::ostream& out, const std::vector<std::string>& codeNames)
        : m_out(out), m_codeCount(codeNames.size()) {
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

    void finish() override {
        std::vector<std::size_t> widths(m_rows.front().size(), 0);
        for (const auto& row : m_rows) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                widths[i] = std::max(widths[i], displayWidth(row[i]));
            }
        }
        for (const auto& row : m_rows) {
            writeRow(row, widths);
        }
        m_out.flush();
    }

private:
    void writeRow(const Row& row, const std::vector<std::size_t>& widths) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string padding(widths[i] - displayWidth(row[i]), ' ');
            line += i == 0 ? "" : "  ";
            line += rightAligned(i) ? padding + row[i] : row[i] + padding;
        }
        line.erase(line.find_last_not_of(' ') + 1);
        m_out << line << '\n';
    }

    std::ostream& m_out;
    std::size_t m_codeCount;
    std::vector<Row> m_rows;
};

} // namespace

std::unique_ptr<RecordWriter> makeRecordWriter(OutputFormat format, std::ostream& out,
                                               std::vector<std::string> codeNames) {
    switch (format) {
    case OutputFormat::Csv:
        return std::make_unique<CsvWriter>(out, codeNames);
    case OutputFormat::Jsonl:
        return std::make_unique<JsonlWriter>(out, std::move(codeNames));
    case OutputFormat::Table:
        break;
    }
    return std::make_unique<TableWriter>(out, codeNames);
}

} // namespace merovin
