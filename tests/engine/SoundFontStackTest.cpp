/*
 * Tests SoundFontStackLoader, which loads an ordered list of SoundFont files, each with a
 * fallback, into a FluidSynth synthesizer, where later files take precedence. Small fonts are
 * generated into a temporary folder per test, while the GS tests use the installed default fonts
 * and skip without them. Synth wraps a driverless synthesizer and reads the preset a bank and
 * program select on channel 0. The cache tests use sharedSoundFont and keepSharedSoundFonts to
 * check that a loaded file is shared between synthesizers, and that its lifetime ends with the
 * last holder.
 */
#include "OfflineRender.h"
#include "SongBuilder.h"
#include "TinySoundFont.h"
#include "platform/engine/SoundFontStackLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

namespace merovin::test {
namespace {

// A synthesizer with no audio driver, deleted after the fonts are taken out of it.
class Synth {
public:
    // No audio driver is created, so the synthesizer only serves preset lookups.
    Synth() : m_settings(new_fluid_settings()), m_synth(new_fluid_synth(m_settings)) {}
    ~Synth() {
        // The synthesizer is deleted before the settings it was created from.
        delete_fluid_synth(m_synth);
        delete_fluid_settings(m_settings);
    }
    fluid_synth_t* get() const { return m_synth; }
    // The name of the preset a bank and program give on channel 0; empty for none.
    std::string presetName(int bank, int program) {
        // The channel's preset reflects the bank only after a program change, so the order
        // matters.
        fluid_synth_bank_select(m_synth, 0, bank);
        fluid_synth_program_change(m_synth, 0, program);
        fluid_preset_t* preset = fluid_synth_get_channel_preset(m_synth, 0);
        // A null preset means that no loaded font has this bank and program.
        return preset ? fluid_preset_get_name(preset) : "";
    }

private:
    fluid_settings_t* m_settings;
    fluid_synth_t* m_synth;
};

class SoundFontStacking : public ::testing::Test {
protected:
    void SetUp() override {
        quietFluidSynthLog();
        std::random_device random;
        // A random name keeps runs that happen side by side from sharing files.
        m_folder = std::filesystem::temp_directory_path() / ("merovin-fonts-" + std::to_string(random()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string write(const std::string& name, const std::string& bytes) const {
        const std::string path = (m_folder / name).string();
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before any loader reads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }
    static void requireInstalled(const std::string& path) {
        if (!std::filesystem::exists(path))
            GTEST_SKIP() << "no SoundFont at " << path;
    }

    std::filesystem::path m_folder;
};

TEST_F(SoundFontStacking, TheUpperFontsPresetWinsWhereBothHaveItAndTheOneBelowServesTheRest) {
    const std::string lower = write("lower.sf2", tinySoundFont("Lower piano", 0, 0));
    const std::string lowerOnly = write("lower-only.sf2", tinySoundFont("Lower organ", 0, 16));
    const std::string upper = write("upper.sf2", tinySoundFont("Upper piano", 0, 0));
    Synth synth;
    // The list runs from the lowest layer to the top, so upper overrides lower where both define
    // bank 0, program 0.
    const SoundFontStackLoader fonts(synth.get(), {{lower, ""}, {lowerOnly, ""}, {upper, ""}});
    EXPECT_EQ(fonts.outcome().loaded, (std::vector<std::string>{lower, lowerOnly, upper}));
    EXPECT_EQ(synth.presetName(0, 0), "Upper piano");
    // Program 16 exists only in lower-only, so the lookup falls through to that font.
    EXPECT_EQ(synth.presetName(0, 16), "Lower organ");

    Synth reversed;
    const SoundFontStackLoader reversedFonts(reversed.get(), {{upper, ""}, {lower, ""}});
    // Here upper is listed first, so it lies beneath lower.
    EXPECT_EQ(reversed.presetName(0, 0), "Lower piano") << "the order decides, not the file";
}

TEST_F(SoundFontStacking, AGsVariationOnlyTheGsFontHoldsComesFromItAndTheGeneralFontPlaysTheRest) {
    requireInstalled(DefaultGeneralSoundFont);
    requireInstalled(DefaultGsSoundFont);
    Synth general;
    const SoundFontStackLoader generalFonts(general.get(), {{DefaultGeneralSoundFont, ""}});
    Synth stacked;
    const SoundFontStackLoader stackedFonts(stacked.get(), {{DefaultGeneralSoundFont, ""}, {DefaultGsSoundFont, ""}});
    EXPECT_TRUE(stackedFonts.outcome().failed.empty());
    // Bank 1, program 123 is found only in the GS font.
    EXPECT_EQ(stacked.presetName(1, 123), "Dog");
    EXPECT_NE(general.presetName(1, 123), "Dog");
    // Bank 0, program 0 still resolves to the same preset as with the general font alone.
    EXPECT_EQ(stacked.presetName(0, 0), general.presetName(0, 0)) << "the GS font has no capital tones";
}

// A GS reset, then the dog bark (bank 1) and a piano note: a song FluidR3_GS alone would play
// almost silent and default-GM alone would play with the wrong sound.
smf::Song gsSong() {
    // A GS reset, then channel 0 switches to bank 1, program 123, and channel 1 to program 0. Both
    // notes play from tick 20 to 700.
    return songOf({{0, {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}},
                   {10, {0xB0, 0x00, 0x01}},
                   {10, {0xC0, 123}},
                   {10, {0xC1, 0}},
                   {20, {0x90, 60, 110}},
                   {20, {0x91, 64, 110}},
                   {700, {0x80, 60, 0}},
                   {700, {0x81, 64, 0}}});
}

float peakOf(const std::vector<float>& audio) {
    float peak = 0.0F;
    for (float sample : audio)
        peak = std::max(peak, std::fabs(sample));
    return peak;
}

TEST_F(SoundFontStacking, AGsSongRendersWithTheGsFontStackedAboveTheGeneralOne) {
    requireInstalled(DefaultGeneralSoundFont);
    requireInstalled(DefaultGsSoundFont);
    const auto render = [](const SoundFontStack& stack) {
        FluidSynthOptions options;
        // An empty driver list gives an output with no audio device, so renderOffline pulls the
        // audio itself.
        options.audioDrivers = std::vector<std::string>{};
        options.soundFonts = stack;
        FluidSynthOutput output(options);
        EXPECT_TRUE(output.problem().empty()) << output.problem();
        return renderOffline(output, gsSong());
    };
    const auto stacked = render({{DefaultGeneralSoundFont, ""}, {DefaultGsSoundFont, ""}});
    EXPECT_GT(peakOf(stacked), 0.05F);
    // The general font alone renders different audio, so the stacked result depends on the GS
    // layer.
    EXPECT_NE(stacked, render({{DefaultGeneralSoundFont, ""}})) << "the bark comes from the GS font";
}

TEST_F(SoundFontStacking, AFileIsReadOnceAndSharedUntilTheCacheAndEverySynthesizerLetGo) {
    const std::string path = write("shared.sf2", tinySoundFont("Shared", 0, 0));
    // The weak_ptr watches the cached font without keeping it alive.
    std::weak_ptr<SharedSoundFont> watched = sharedSoundFont(path);
    ASSERT_FALSE(watched.expired());
    {
        Synth first;
        const SoundFontStackLoader firstFonts(first.get(), {{path, ""}});
        Synth second;
        const SoundFontStackLoader secondFonts(second.get(), {{path, ""}});
        // A second request for the same path returns the same object rather than a new load.
        EXPECT_EQ(sharedSoundFont(path), watched.lock());
        EXPECT_EQ(first.presetName(0, 0), "Shared");
        EXPECT_EQ(second.presetName(0, 0), "Shared");

        // Empties what the cache keeps; the two loaders still hold the font.
        keepSharedSoundFonts({});
        EXPECT_FALSE(watched.expired()) << "synthesizers still play with it";
        EXPECT_EQ(second.presetName(0, 0), "Shared");
    }
    // Both synthesizers and loaders have left the scope, and nothing else holds the font.
    EXPECT_TRUE(watched.expired()) << "freed with the last synthesizer";
}

TEST_F(SoundFontStacking, AFileThatFailedIsTriedAgainOnlyOnceItHasChanged) {
    const std::string path = (m_folder / "later.sf2").string();
    EXPECT_EQ(sharedSoundFont(path), nullptr) << "missing";
    write("later.sf2", "not a SoundFont");
    // A file with the right name but the wrong contents also gives null.
    EXPECT_EQ(sharedSoundFont(path), nullptr) << "not a SoundFont";
    write("later.sf2", tinySoundFont("Later", 0, 0));
    // Once the file's contents change to a valid font, it loads.
    EXPECT_NE(sharedSoundFont(path), nullptr) << "fixed in place";
    EXPECT_EQ(sharedSoundFont(m_folder.string()), nullptr) << "a folder";
}

TEST_F(SoundFontStacking, AFailedLayerIsReplacedByItsFallbackInTheSynthesizer) {
    const std::string fallback = write("fallback.sf2", tinySoundFont("Fallback", 0, 0));
    // A truncated SoundFont header makes the load fail.
    const std::string broken = write("broken.sf2", std::string("RIFF\x04\0\0\0sfbk", 12));
    Synth synth;
    const SoundFontStackLoader fonts(synth.get(), {{broken, fallback}});
    EXPECT_EQ(fonts.outcome().loaded, std::vector<std::string>{fallback});
    // The failure records the broken path together with the fallback used in its place.
    EXPECT_EQ(fonts.outcome().failed, (std::vector<SoundFontFailure>{{broken, fallback}}));
    EXPECT_EQ(synth.presetName(0, 0), "Fallback");
}

} // namespace
} // namespace merovin::test
