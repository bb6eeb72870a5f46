#include "platform/engine/SharedSoundFont.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace merovin {

namespace {

// What a file was when it failed to load: it is tried again once any of this differs.
struct FileFacts {
    bool exists = false;
    bool regular = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0;
    bool operator==(const FileFacts&) const = default;
};

FileFacts factsOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {};
    return {true,           S_ISREG(status.st_mode),
            status.st_dev,  status.st_ino,
            status.st_size, static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

struct CacheEntry {
    std::shared_ptr<SharedSoundFont> font; // null: it failed
    FileFacts failedAs;
};

std::mutex cacheMutex;
std::map<std::string, CacheEntry>& cache() {
    static std::map<std::string, CacheEntry> entries;
    return entries;
}

} // namespace

void quietFluidSynthLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            fluid_set_log_function(level, nullptr, nullptr);
        }
    });
}

SharedSoundFont::SharedSoundFont(const std::string& path) {
    quietFluidSynthLog();
    m_settings = new_fluid_settings();
    m_holder = new_fluid_synth(m_settings);
    const int id = fluid_synth_sfload(m_holder, path.c_str(), 0);
    m_font = id == FLUID_FAILED ? nullptr : fluid_synth_get_sfont_by_id(m_holder, id);
}

SharedSoundFont::~SharedSoundFont() {
    delete_fluid_synth(m_holder);
    delete_fluid_settings(m_settings);
}

// A large SoundFont takes seconds to read: the lock is held meanwhile, so two synthesizers set up
// at once never read the same file twice.
std::shared_ptr<SharedSoundFont> sharedSoundFont(const std::string& path) {
    const std::lock_guard lock(cacheMutex);
    const auto found = cache().find(path);
    if (found != cache().end() && (found->second.font || found->second.failedAs == factsOf(path)))
        return found->second.font;
    CacheEntry entry;
    entry.failedAs = factsOf(path);
    // Only a regular file is opened: reading a FIFO or a device would never end.
    if (entry.failedAs.regular) {
        auto font = std::make_shared<SharedSoundFont>(path);
        if (font->font())
            entry.font = std::move(font);
    }
    cache().insert_or_assign(path, entry);
    return entry.font;
}

void keepSharedSoundFonts(const std::vector<std::string>& paths) {
    const std::lock_guard lock(cacheMutex);
    std::erase_if(cache(),
                  [&](const auto& entry) { return std::find(paths.begin(), paths.end(), entry.first) == paths.end(); });
}

} // namespace merovin
