#include "fileops/TemporaryFile.h"

#include "fileops/FileSystem.h"
#include "fileops/StaleTemporaries.h"
#include "text/PathText.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <random>
#include <set>

namespace merovin {

namespace {

constexpr int TemporaryNameAttempts = 16;
constexpr std::size_t HostNameRoom = 256;
constexpr std::size_t MaxPidDigits = 9; // fits an int whatever the digits

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A folder is cleaned once a run: temporaries of this run are never stale, and a move of many
// files into one large folder must not list it again for every file.
bool firstVisit(const std::string& folder) {
    static std::mutex mutex;
    static std::set<std::string> visited;
    const std::lock_guard lock(mutex);
    return visited.insert(folder).second;
}

} // namespace

const std::string& thisHostName() {
    static const std::string name = [] {
        char buffer[HostNameRoom] = {};
        if (::gethostname(buffer, sizeof buffer - 1) != 0) {
            return std::string("localhost");
        }
        std::string host(buffer);
        // A name part must not hold a separator; host names never do, but a misconfigured one might.
        std::replace(host.begin(), host.end(), '/', '_');
        return host;
    }();
    return name;
}

std::string temporaryName(int pid, unsigned random, std::string_view host) {
    return std::string(TemporaryPrefix) + std::to_string(pid) + "-" + std::to_string(random) + "-" + std::string(host);
}

std::optional<TemporaryOwner> temporaryOwner(std::string_view name) {
    if (!name.starts_with(TemporaryPrefix)) {
        return std::nullopt;
    }
    name.remove_prefix(TemporaryPrefix.size());
    if (allDigits(name)) {
        return TemporaryOwner{};
    }
    const auto first = name.find('-');
    const auto second = name.find('-', first == std::string_view::npos ? first : first + 1);
    if (second == std::string_view::npos || first > MaxPidDigits || !allDigits(name.substr(0, first)) ||
        !allDigits(name.substr(first + 1, second - first - 1)) || second + 1 == name.size()) {
        return std::nullopt;
    }
    return TemporaryOwner{std::stoi(std::string(name.substr(0, first))), std::string(name.substr(second + 1))};
}

int createTemporaryBeside(FileSystem& fs, const std::string& path, std::string& temporary, int& fd,
                          std::string_view legacyName) {
    static std::mt19937 random{std::random_device{}()};
    const std::string folder = FolderOf(path);
    if (firstVisit(folder)) {
        removeStaleTemporaries(fs, folder, legacyName);
    }
    int error = EEXIST;
    for (int attempt = 0; attempt < TemporaryNameAttempts && error == EEXIST; ++attempt) {
        temporary = folder + temporaryName(::getpid(), static_cast<unsigned>(random()), thisHostName());
        error = fs.createExclusive(temporary, fd);
    }
    return error;
}

} // namespace merovin
