/*
 * Test helpers for real folders. TempTree makes a unique folder with mkdtemp, builds paths under
 * it, and creates files, folders, links and FIFOs there. write and link make missing parent
 * folders first. On destruction it makes its folders writable again and removes everything.
 * unopenableFile gives a regular file this process cannot open, by permissions or, under root,
 * through a link into the kernel's attribute folders.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace merovin::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempTree {
public:
    TempTree() {
        std::string pattern = (std::filesystem::temp_directory_path() / "merovin-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in place and creates the folder, readable only by
        // its owner.
        m_root = ::mkdtemp(pattern.data());
    }
    ~TempTree() {
        std::error_code ignored;
        // Folders a test made unreadable, with chmod 0 for example, get permissions back first, so
        // remove_all can list and delete their contents; failures are ignored.
        makeWritable(m_root);
        std::filesystem::remove_all(m_root, ignored);
    }
    // Copies are deleted because two objects would remove the same folder.
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::string& root() const { return m_root; }
    // Joins with one separator and no normalizing, so a trailing separator or .. in relative is
    // kept as given.
    std::string path(std::string_view relative) const { return m_root + "/" + std::string(relative); }

    std::string write(std::string_view relative, std::string_view bytes) const {
        const auto full = path(relative);
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        // Binary mode writes the bytes unchanged, and an existing file is truncated.
        std::ofstream(full, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return full;
    }
    std::string folder(std::string_view relative) const {
        const auto full = path(relative);
        std::filesystem::create_directories(full);
        return full;
    }
    std::string link(std::string_view target, std::string_view relative) const {
        const auto full = path(relative);
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        // The target is stored as given: a relative target is resolved from the link's own folder
        // and may point at nothing.
        std::filesystem::create_symlink(std::string(target), full);
        return full;
    }
    std::string fifo(std::string_view relative) const {
        const auto full = path(relative);
        ::mkfifo(full.c_str(), 0644);
        return full;
    }

private:
    static void makeWritable(const std::string& root) {
        std::error_code ignored;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
            // Links are skipped because chmod follows them and could change a folder outside the
            // tree.
            if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
                ::chmod(it->path().c_str(), 0755);
            }
        }
        ::chmod(root.c_str(), 0755);
    }

    std::string m_root;
};

// A path of a regular file that exists but that this process cannot open: a file without
// permissions, or, where permissions do not stop the process (root), a write-only kernel
// attribute reached through a link. Empty when the system offers neither.
inline std::string unopenableFile(const TempTree& tree, std::string_view relative) {
    // A non-root process is stopped by mode 0, so a plain file with no permissions is enough.
    if (::geteuid() != 0) {
        const auto full = tree.write(relative, "MThd\0\0\0\6 unreadable file");
        ::chmod(full.c_str(), 0);
        return full;
    }
    std::error_code ignored;
    // Root opens files regardless of mode, so it looks for a kernel attribute file with mode
    // exactly 0200, write-only, which opening for reading still refuses.
    for (const char* folder : {"/sys/class/zram-control", "/sys/bus/pci", "/sys/kernel"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
            struct stat info {};
            if (::stat(entry.path().c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0777) == 0200) {
                return tree.link(entry.path().string(), relative);
            }
        }
    }
    // Empty when none of those folders has such a file, and callers must handle that.
    return {};
}

} // namespace merovin::testing
