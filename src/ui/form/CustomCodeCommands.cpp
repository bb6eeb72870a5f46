/*
 * Adds and removes user-defined codes in the ListModel, refusing while a walk is busy, and writes
 * the full list to the settings file after each change; add and remove return an empty string on
 * success or a message for the user.
 */
#include "ui/form/CustomCodeCommands.h"

#include "i18n/Translate.h"

#include "codes/CodeProfile.h"
#include "codes/CustomCode.h"
#include "list/ListModel.h"
#include "list/WorkState.h"
#include "platform/settings/PrivateProfile.h"

namespace merovin {

const std::vector<CustomCode>& CustomCodeCommands::codes() const {
    return m_model.customCodes();
}

// A column appears or goes away with the code, so no walk may be running meanwhile.
std::string CustomCodeCommands::add(std::string_view name, std::string_view pattern) {
    if (m_work.Busy)
        return i18n::translated(CodesBusyMessage);
    // Names already taken by columns are passed in so a code cannot reuse one; a failed check
    // returns its message and changes nothing.
    CheckedCustomCode checked = checkCustomCode(name, pattern, m_model.takenColumnNames());
    if (!checked.code)
        return checked.error;
    m_model.addCustomCode(std::move(*checked.code));
    return save();
}

std::string CustomCodeCommands::remove(std::string_view name) {
    if (m_work.Busy)
        return i18n::translated(CodesBusyMessage);
    m_model.removeCustomCode(name);
    return save();
}

// Writes the whole current list, not just the change, so after a successful write the file matches
// the model.
std::string CustomCodeCommands::save() const {
    if (writeProfileCodes(PrivateProfile(m_settingsPath), m_model.customCodes()))
        return {};
    return i18n::format(i18n::text("ui/form", "自定义系统码未能写入设置文件：%1"), m_settingsPath);
}

} // namespace merovin
