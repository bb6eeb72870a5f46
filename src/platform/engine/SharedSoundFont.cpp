#include "platform/engine/SharedSoundFont.h"

#include <filesystem>
#include <map>
#include <mutex>

namespace merovin {

void quietFluidSynthLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            fluid_set_log_function(level, nullptr, nullptr);
        }
    });
}

fluid_sfont_t* sharedSoundFont(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, fluid_sfont_t*> loaded;
    const std::lock_guard lock(mutex);
    const auto found = loaded.find(path);
    if (found != loaded.end()) {
        return found->second;
    }
    fluid_sfont_t* font = nullptr;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        quietFluidSynthLog();
        fluid_settings_t* settings = new_fluid_settings();
        fluid_synth_t* holder = new_fluid_synth(settings);
        const int id = fluid_synth_sfload(holder, path.c_str(), 0);
        font = id == FLUID_FAILED ? nullptr : fluid_synth_get_sfont_by_id(holder, id);
    }
    loaded.emplace(path, font);
    return font;
}

} // namespace merovin
