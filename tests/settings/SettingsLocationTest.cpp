/*
 * Checks where the settings file and the data folder are found. settingsFilePath takes the program
 * kind, the program's folder, an environment lookup and a writability test, so each case is
 * decided without the real environment or disk. dataFolder resolves a relative data path, and
 * programFolder reports the folder of the running binary.
 */
#include "platform/settings/SettingsLocation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace merovin {
namespace {

// Copies the map into a lookup; a name not in it gives nullopt, so an unset variable stays
// distinct from one set to an empty value.
EnvLookup fakeEnv(std::map<std::string, std::string> vars) {
    return [vars](const std::string& name) -> std::optional<std::string> {
        const auto it = vars.find(name);
        return it == vars.end() ? std::nullopt : std::optional(it->second);
    };
}

TEST(SettingsLocation, FromTheBuildFolderChoosesTheFolderByTheRuleOfPrecedence) {
    // Every folder but /usr/bin counts as writable.
    const auto writable = [](const std::string& f) { return f != "/usr/bin"; };
    // For a build folder the order is: the home variable of the second case when non-empty, then
    // the program folder when writable, then XDG_CONFIG_HOME when absolute, then HOME/.config. The
    // last case shows that an empty home variable is skipped.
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
        EXPECT_EQ(settingsFilePath(ProgramKind::BuildFolder, c.program, fakeEnv(c.env), writable), c.expected)
            << c.program;
}

TEST(SettingsLocation, InstalledKeepsItInTheUserConfigFolderWhateverIsWritableOrSet) {
    // An installed program ignores the writability test and the build-folder home variable; only a
    // non-empty XDG_CONFIG_HOME replaces HOME/.config.
    const struct {
        std::string program;
        bool writable;
        std::map<std::string, std::string> env;
        std::string expected;
    } cases[] = {
        {"/usr/bin", true, {{"HOME", "/root"}}, "/root/.config/merovin/Quillet.ini"},
        {"/usr/bin", false, {{"HOME", "/home/u"}}, "/home/u/.config/merovin/Quillet.ini"},
        {"/opt/m/bin", true, {{"HOME", "/home/u"}, {"MEROVIN_HOME", "/tmp/h"}}, "/home/u/.config/merovin/Quillet.ini"},
        {"/usr/bin", true, {{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/cfg"}}, "/cfg/merovin/Quillet.ini"},
        {"/usr/bin", true, {{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", ""}}, "/home/u/.config/merovin/Quillet.ini"},
    };
    for (const auto& c : cases) {
        const auto writable = [&c](const std::string&) { return c.writable; };
        EXPECT_EQ(settingsFilePath(ProgramKind::Installed, c.program, fakeEnv(c.env), writable), c.expected)
            << c.program << " writable " << c.writable;
    }
}

TEST(SettingsLocation, DataFolderIsBesideTheProgramOrFoundFromItUnderTheInstallPrefix) {
    // A build folder is its own data folder; an installed one joins the relative path and resolves
    // the .., so /usr/bin leads to its sibling share folder.
    const struct {
        ProgramKind kind;
        std::string program;
        std::string expected;
    } cases[] = {
        {ProgramKind::BuildFolder, "/src/build/release/src/app", "/src/build/release/src/app"},
        {ProgramKind::Installed, "/usr/bin", "/usr/share/merovin"},
        {ProgramKind::Installed, "/home/u/.local/bin", "/home/u/.local/share/merovin"},
        {ProgramKind::Installed, "/opt/x/bin", "/opt/x/share/merovin"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dataFolder(c.kind, c.program, "../share/merovin"), c.expected) << c.program;
}

TEST(SettingsLocation, ProgramFolderIsTheFolderOfTheRunningTest) {
    // Finding the test binary, settings_tests, in the returned folder shows that it is the
    // binary's own.
    EXPECT_TRUE(std::filesystem::exists(programFolder() + "/settings_tests"));
}

} // namespace
} // namespace merovin
