/*
 * Helpers for the list tests. A temporary folder writes files under a fresh directory and deletes
 * it when destroyed. A builder makes small MIDI file bytes with a named track. Fixture methods
 * read the list model's rows by 1-based index and write a scan record into a row.
 */
#include "ListFakes.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace merovin::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "merovin-list-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX inside the buffer, so afterwards pattern holds the
    // created folder's name; a failure throws instead of leaving an empty path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    m_path = pattern + "/";
}

TempFolder::~TempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path full = m_path + relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << bytes;
    return full.string();
}

std::string midiBytes(const std::string& title, const std::string& extra) {
    // The title's length is written in one byte just before the title.
    std::string track = std::string("\x00\xFF\x03", 3) + static_cast<char>(title.size()) + title + extra;
    track += std::string("\x00\xFF\x2F\x00", 4);
    std::string file = std::string("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 14) + "MTrk";
    const auto size = static_cast<std::uint32_t>(track.size());
    // The track length is written big-endian in four bytes, so 300 becomes 00 00 01 2C.
    file += static_cast<char>(size >> 24);
    file += static_cast<char>(size >> 16);
    file += static_cast<char>(size >> 8);
    file += static_cast<char>(size);
    return file + track;
}

std::vector<std::string> ListFixture::keys() const {
    std::vector<std::string> all;
    for (int i = 1; i <= model.count(); ++i) {
        all.push_back(model.row(i).key());
    }
    return all;
}

std::string ListFixture::cell(int index, std::string_view columnKey) const {
    // The file column has no cell slot, so its value comes from the row's text.
    return columnKey == "file" ? model.row(index).text() : model.row(index).cell(slotOf(columnKey));
}

void ListFixture::writeScanned(int index, std::string titleBytes, std::int64_t fileSize) {
    ScanRecord record;
    record.Path = model.row(index).key();
    record.TitleBytes = std::move(titleBytes);
    record.FileSize = fileSize;
    record.MusicSize = fileSize;
    model.writeScan(index, record);
}

} // namespace merovin::testing
