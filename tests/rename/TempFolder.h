/*
 * Gives one test its own folder, made unique by mkdtemp and removed with its contents on
 * destruction; the paths it hands out are strings ending in a slash.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace merovin {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "merovin-rename-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so pattern then names the real folder.
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        m_path = pattern + "/";
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }

    std::string write(const std::string& name, const std::string& content) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its path is returned.
        std::ofstream(m_path + name, std::ios::binary) << content;
        return m_path + name;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }

private:
    std::string m_path;
};

} // namespace merovin
