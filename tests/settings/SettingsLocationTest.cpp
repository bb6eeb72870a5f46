#include "platform/settings/SettingsLocation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace merovin {
namespace {

EnvLookup fakeEnv(std::map<std::string, std::string> vars) {
    return [vars](const std::string& name) -> std::optional<std::string> {
        const auto it = vars.find(name);
        return it == vars.end() ? std::nullopt : std::optional(it->second);
    };
}

TEST(SettingsLocation, ChoosesTheFolderByTheRuleOfPrecedence) {
    const auto writable = [](const std::string& f) { return f != "/usr/bin"; };
    const struct {
        std::string program;
        std::map<std::string, std::string> env;
        std::string expected;
    } cases[] = {
        {"/opt/merovin", {{"HOME", "/home/u"}}, "/opt/merovin/Quillet.ini"},
        {"/opt/merovin", {{"MEROVIN_HOME", "/tmp/h"}}, "/tmp/h/Quillet.ini"},
        {"/usr/bin", {{"MEROVIN_HOME", "/tmp/h"}}, "/tmp/h/Quillet.ini"},
        {"/usr/bin", {{"HOME", "/home/u"}}, "/home/u/.config/merovin/Quillet.ini"},
        {"/usr/bin", {{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/cfg"}}, "/cfg/merovin/Quillet.ini"},
        {"/usr/bin", {{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "relative"}}, "/home/u/.config/merovin/Quillet.ini"},
        {"/opt/merovin", {{"MEROVIN_HOME", ""}}, "/opt/merovin/Quillet.ini"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settingsFilePath(c.program, fakeEnv(c.env), writable), c.expected) << c.program;
}

TEST(SettingsLocation, ProgramFolderIsTheFolderOfTheRunningTest) {
    EXPECT_TRUE(std::filesystem::exists(programFolder() + "/settings_tests"));
}

} // namespace
} // namespace merovin
