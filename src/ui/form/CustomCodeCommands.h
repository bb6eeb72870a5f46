#pragma once

#include "codes/CodeSignature.h"
#include "i18n/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace merovin {

class ListModel;
struct WorkState;

// "添加自定义系统码....>": user-defined codes become mark columns after attr. Each change is
// saved to the settings file at once, so a code is not lost with a crash before the close.
class CustomCodeCommands {
public:
    CustomCodeCommands(ListModel& model, const WorkState& work, std::string settingsPath)
        : m_model(model), m_work(work), m_settingsPath(std::move(settingsPath)) {}

    const std::vector<CustomCode>& codes() const;
    // Empty when the code was added; else why not, in words for the user.
    std::string add(std::string_view name, std::string_view pattern);
    std::string remove(std::string_view name);

private:
    std::string save() const;

    ListModel& m_model;
    const WorkState& m_work;
    std::string m_settingsPath;
};

inline constexpr i18n::Text CodesBusyMessage = i18n::text("ui/form", "正在处理文件，请先停止或等待其结束");

} // namespace merovin
