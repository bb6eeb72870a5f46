#include "cli/RecordWriters.h"

#include "cli/DisplayWidth.h"
#include "cli/ListCells.h"
#include "cli/TextEscapes.h"
#include "scan/SystemCodes.h"

#include <vector>

namespace merovin {

namespace {

class JsonlWriter : public RecordWriter {
public:
    explicit JsonlWriter(std::ostream& out) : m_out(out) {}

    void write(const ScanRecord& r) override {
        m_out << "{\"Path\":" << jsonString(r.Path) << ",\"Title\":" << jsonString(r.Title)
              << ",\"MusicSize\":" << r.MusicSize << ",\"FileSize\":" << r.FileSize
              << ",\"Attributes\":" << jsonString(r.Attributes) << ",\"CodeCount\":" << r.CodeCount << ",\"Found\":{";
        for (std::size_t i = 0; i < SystemCodeCount; ++i) {
            m_out << (i == 0 ? "\"" : ",\"") << SystemCodeKeys[i] << "\":" << (r.Found[i] ? "true" : "false");
        }
        m_out << "}}\n";
    }
    void finish() override { m_out.flush(); }

private:
    std::ostream& m_out;
};

class CsvWriter : public RecordWriter {
public:
    explicit CsvWriter(std::ostream& out) : m_out(out) {
        for (std::size_t i = 0; i < ListCellCount; ++i) {
            m_out << (i == 0 ? "" : ",") << ListCellColumns[i].key;
        }
        m_out << "\r\n";
    }

    void write(const ScanRecord& record) override {
        const auto cells = listCells(record);
        for (std::size_t i = 0; i < ListCellCount; ++i) {
            m_out << (i == 0 ? "" : ",") << csvField(cells[i]);
        }
        m_out << "\r\n";
    }
    void finish() override { m_out.flush(); }

private:
    std::ostream& m_out;
};

// Rows are kept until the end so that every column can be as wide as its widest cell.
class TableWriter : public RecordWriter {
public:
    explicit TableWriter(std::ostream& out) : m_out(out) {
        std::array<std::string, ListCellCount> header;
        for (std::size_t i = 0; i < ListCellCount; ++i) {
            header[i] = ListCellColumns[i].caption;
        }
        m_rows.push_back(header);
    }

    void write(const ScanRecord& record) override {
        auto cells = listCells(record);
        for (auto& cell : cells) {
            cell = terminalText(cell);
        }
        m_rows.push_back(cells);
    }

    void finish() override {
        std::array<std::size_t, ListCellCount> widths{};
        for (const auto& row : m_rows) {
            for (std::size_t i = 0; i < ListCellCount; ++i) {
                widths[i] = std::max(widths[i], displayWidth(row[i]));
            }
        }
        for (const auto& row : m_rows) {
            writeRow(row, widths);
        }
        m_out.flush();
    }

private:
    void writeRow(const std::array<std::string, ListCellCount>& row,
                  const std::array<std::size_t, ListCellCount>& widths) {
        std::string line;
        for (std::size_t i = 0; i < ListCellCount; ++i) {
            const std::string padding(widths[i] - displayWidth(row[i]), ' ');
            line += i == 0 ? "" : "  ";
            line += ListCellColumns[i].rightAligned ? padding + row[i] : row[i] + padding;
        }
        line.erase(line.find_last_not_of(' ') + 1);
        m_out << line << '\n';
    }

    std::ostream& m_out;
    std::vector<std::array<std::string, ListCellCount>> m_rows;
};

} // namespace

std::unique_ptr<RecordWriter> makeRecordWriter(OutputFormat format, std::ostream& out) {
    switch (format) {
    case OutputFormat::Csv:
        return std::make_unique<CsvWriter>(out);
    case OutputFormat::Jsonl:
        return std::make_unique<JsonlWriter>(out);
    case OutputFormat::Table:
        break;
    }
    return std::make_unique<TableWriter>(out);
}

} // namespace merovin
