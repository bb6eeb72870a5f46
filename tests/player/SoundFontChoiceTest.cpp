/*
 * Tests the pure SoundFont selection. It checks which standard a row's GS and XG marks give, which
 * layered stack of font paths a song of that standard needs, which defaults count as installed,
 * and how a stack is loaded with fallbacks. The loader takes a callback that tries one path, so a
 * fake set decides what loads and records every attempt.
 */
#include "player/SoundFontChoice.h"

#include <gtest/gtest.h>

#include <set>

namespace merovin::test {
namespace {

TEST(SongStandardChoice, TheXgMarkWinsOverGsAndAnUnmarkedRowIsGeneral) {
    struct Case {
        bool gs;
        bool xg;
        SongStandard expected;
    };
    for (const Case& c : {Case{false, false, SongStandard::General}, Case{true, false, SongStandard::Gs},
                          Case{false, true, SongStandard::Xg}, Case{true, true, SongStandard::Xg}}) {
        // XG wins when both marks are set; no mark means General.
        EXPECT_EQ(songStandard(c.gs, c.xg), c.expected) << c.gs << c.xg;
    }
}

// The first set is the user's choice for general, GS and XG; the second holds the defaults, which
// have no XG font.
const SoundFontChoice Chosen{{"/fonts/general.sf2", "/fonts/gs.sf2", "/fonts/xg.sf3"},
                             {"/usr/default-GM.sf2", "/usr/FluidR3_GS.sf2", ""}};

TEST(SoundFontStackChoice, EachStandardStacksItsOwnFontAboveTheGeneralOneWithTheDefaultsAsFallbacks) {
    struct Case {
        SoundFontChoice choice;
        SongStandard standard;
        SoundFontStack expected;
    };
    const SoundFontChoice noStandardFonts{{"/fonts/general.sf2", "", ""}, Chosen.defaults};
    const SoundFontChoice defaultsOnly{Chosen.defaults, Chosen.defaults};
    const SoundFontChoice emptyGeneral{{"", "/fonts/gs.sf2", ""}, Chosen.defaults};
    // Each layer pairs a chosen path with its default as fallback. The general layer always comes
    // first, and when its choice is empty the default fills both fields. A standard's layer
    // follows only when that standard has a non-empty choice, so an empty GS choice drops the
    // layer even though a GS default exists.
    const std::vector<Case> cases = {
        {Chosen, SongStandard::General, {{"/fonts/general.sf2", "/usr/default-GM.sf2"}}},
        {Chosen,
         SongStandard::Gs,
         {{"/fonts/general.sf2", "/usr/default-GM.sf2"}, {"/fonts/gs.sf2", "/usr/FluidR3_GS.sf2"}}},
        {Chosen, SongStandard::Xg, {{"/fonts/general.sf2", "/usr/default-GM.sf2"}, {"/fonts/xg.sf3", ""}}},
        {noStandardFonts, SongStandard::Gs, {{"/fonts/general.sf2", "/usr/default-GM.sf2"}}},
        {noStandardFonts, SongStandard::Xg, {{"/fonts/general.sf2", "/usr/default-GM.sf2"}}},
        {defaultsOnly,
         SongStandard::Gs,
         {{"/usr/default-GM.sf2", "/usr/default-GM.sf2"}, {"/usr/FluidR3_GS.sf2", "/usr/FluidR3_GS.sf2"}}},
        {defaultsOnly, SongStandard::Xg, {{"/usr/default-GM.sf2", "/usr/default-GM.sf2"}}},
        {emptyGeneral,
         SongStandard::Gs,
         {{"/usr/default-GM.sf2", "/usr/default-GM.sf2"}, {"/fonts/gs.sf2", "/usr/FluidR3_GS.sf2"}}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(soundFontStack(cases[i].choice, cases[i].standard), cases[i].expected) << i;
}

TEST(SoundFontDefaults, TheGsFontIsStackedOnlyWhenInstalled) {
    const auto installed = [](std::set<std::string> files) {
        return [files](const std::string& path) { return files.count(path) > 0; };
    };
    // The general default is always named, the GS default only if the existence check finds it,
    // and XG stays empty.
    EXPECT_EQ(defaultSoundFonts(installed({})), (SoundFontSettings{DefaultGeneralSoundFont, "", ""}));
    EXPECT_EQ(defaultSoundFonts(installed({DefaultGsSoundFont})),
              (SoundFontSettings{DefaultGeneralSoundFont, DefaultGsSoundFont, ""}));
}

// Loads through a fake that knows which files load, recording the order of the attempts.
struct StackLoadCase {
    const char* what;
    SoundFontStack stack;
    std::set<std::string> loadable;
    std::vector<std::string> loaded;
    std::vector<SoundFontFailure> failed;
};

TEST(SoundFontStackLoading, AFailedLayerGivesWayToItsFallbackAndIsReportedUnlessItWasTheDefault) {
    // Each layer tries its path, then its fallback, and loaded lists the successes bottom to top.
    // Each failed entry pairs the failing choice with the fallback that took its place, or with an
    // empty string when that failed too. A failing path equal to its own fallback is not reported,
    // and a path already loaded lower down is neither tried nor stacked again.
    const std::vector<StackLoadCase> cases = {
        {"all load", {{"g", "dg"}, {"s", "ds"}}, {"g", "s", "dg", "ds"}, {"g", "s"}, {}},
        {"general falls back", {{"g", "dg"}, {"s", "ds"}}, {"s", "dg"}, {"dg", "s"}, {{"g", "dg"}}},
        {"upper falls back", {{"g", "dg"}, {"s", "ds"}}, {"g", "ds"}, {"g", "ds"}, {{"s", "ds"}}},
        {"upper without fallback", {{"g", "dg"}, {"s", ""}}, {"g"}, {"g"}, {{"s", ""}}},
        {"fallback fails too", {{"g", "dg"}}, {}, {}, {{"g", ""}}},
        {"a missing default is not a failed choice", {{"dg", "dg"}, {"ds", "ds"}}, {"ds"}, {"ds"}, {}},
        {"a file already below is not stacked twice", {{"g", "dg"}, {"g", "ds"}}, {"g"}, {"g"}, {}},
        {"a fallback already below is not stacked twice", {{"g", "dg"}, {"s", "g"}}, {"g"}, {"g"}, {{"s", "g"}}},
    };
    for (const StackLoadCase& c : cases) {
        std::vector<std::string> attempts;
        const SoundFontStackLoad outcome = loadSoundFontLayers(c.stack, [&](const std::string& path) {
            attempts.push_back(path);
            return c.loadable.count(path) > 0;
        });
        EXPECT_EQ(outcome.loaded, c.loaded) << c.what;
        EXPECT_EQ(outcome.failed, c.failed) << c.what;
        EXPECT_EQ(std::set<std::string>(attempts.begin(), attempts.end()).size(), attempts.size())
            << c.what << ": no file is tried twice";
    }
}

} // namespace
} // namespace merovin::test
