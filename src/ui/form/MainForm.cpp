/*
 * Runs the main window's life apart from its widgets. The constructor wires every command to the
 * shared list model, work state and player. Form_Load reads the settings file once and restores
 * the view, options and columns. Form_Unload gathers the same state back and writes it in a single
 * pass. Menu entries reach their commands through two name-keyed tables built by bindMenuEntries,
 * one of handlers and one of check marks, which the window queries with runMenuEntry and
 * isChecked.
 */
#include "ui/form/MainForm.h"

#include "i18n/Translate.h"

#include "codes/CodeProfile.h"
#include "export/ExportSettings.h"
#include "platform/fs/FileExists.h"
#include "platform/settings/StoredSettings.h"
#include "platform/settings/TitleEncodingSettings.h"
#include "text/PathText.h"
#include "text/ShownEncoding.h"
#include "text/TextCodec.h"

#include <filesystem>

namespace merovin {

namespace {

// The user guide in each language, in the data folder.
inline constexpr const char* GuideFile = "guide/index.html";
inline constexpr const char* EnglishGuideFile = "guide/index.en.html";

// Bundles what Player needs; the bridge is passed as its list, so the player reads rows and
// selection through ListPlayerBridge, and file checks and byte-to-text display go through the two
// lambdas.
PlayerServices playerServices(const FormServices& s, WorkState& work, PlayerList& list) {
    return PlayerServices{s.engine,
                          list,
                          work,
                          s.clock,
                          s.dialogs,
                          s.yield,
                          [](const std::string& path) { return FileExists(path); },
                          [](const std::string& bytes) { return displayText(bytes); },
                          s.random};
}

// The error_code overload makes a missing or unreadable folder yield false instead of throwing.
bool folderExists(const std::string& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

} // namespace

// Members are built in declaration order, so model, work, bridge and player exist before
// listContext hands references to them to the commands; the initializers use the services
// parameter because m_services is declared last and is not yet built here.
MainForm::MainForm(FormServices services)
    : player(playerServices(services, work, bridge)), commands(listContext(services), services.programFolder),
      move(listContext(services), fileSystem), playlist(listContext(services), fileSystem),
      exportAudio(listContext(services), fileSystem, services.renderer), report(listContext(services)),
      rename(listContext(services)), codes(model, work, services.settingsPath),
      soundFonts(player, services.dialogs, work, services.settingsPath), scanCache(services.scanCacheFile),
      cacheCommand(listContext(services), scanCache), duplicates(listContext(services), scanCache),
      tips(services.tipTimer, services.random), m_services(std::move(services)) {
    // The pointer names a member, so it stays valid as long as the form does.
    commands.adder.setScanCache(&scanCache);
    setShownEncoding(TextEncoding::Gbk); // until the settings file says otherwise
    // Run once: the lambdas capture this and references into commands, so they hold only while
    // this object lives.
    bindMenuEntries();
}

void MainForm::Form_Load() {
    // Busy stays set through the whole load, so commands that check it refuse to run until it is
    // cleared after the port is chosen.
    work.BeginWork();
    tips.ShowTip(2);
    const bool stored = FileExists(m_services.settingsPath);
    // Every key of the load comes from one reading of the file.
    const PrivateProfile profile = PrivateProfile(m_services.settingsPath).snapshot();
    // Only an existing settings file supplies the stored view; otherwise StoredView's defaults are
    // used.
    const StoredView view = stored ? readView(profile) : StoredView{};
    windowPlacement = view.placement;
    m_services.showWindow();
    // settingsReadable is evaluated first and shows its own message on a read error; the file's
    // settings are applied only when it both reads and exists.
    if (settingsReadable(profile) && stored) {
        readSettingsFile(profile);
        // Lets pending events run before a possibly long auto-load of the default folder.
        m_services.yield.processEvents();
        if (commands.options.FolderAutoLoad)
            commands.adder.AddFolderFiles(commands.add.DefaultFolder);
    } else {
        // An empty list of stored widths leaves every column to be fitted.
        setColumnWidths({});
    }
    player.InitMusicEngine(false);
    choosePort(view.outputPort);
    work.Busy = false;
    restoreSort(view);
}

// A FIFO, device or oversized file in the settings file's place is never read; the user hears why.
bool MainForm::settingsReadable(const PrivateProfile& profile) {
    // A nonzero readError gives the critical message and false; zero gives true with no dialog.
    const int error = profile.readError();
    if (error != 0)
        m_services.dialogs.messageBox(UserDialogs::Icon::Critical, UserDialogs::Buttons::Ok, "Merovin",
                                      settingsNotReadMessage(m_services.settingsPath, error));
    return error == 0;
}

void MainForm::readSettingsFile(const PrivateProfile& profile) {
    // Codes are added first, so the width list below is sized to the column count including them.
    for (CustomCode& code : readProfileCodes(profile))
        model.addCustomCode(std::move(code));
    soundFonts.read(profile);
    setColumnWidths(readColumnWidths(profile, static_cast<std::size_t>(model.columnCount())));
    // The stored folder is checked on disk through folderExists, and the next line makes it always
    // end in a separator.
    commands.add.DefaultFolder = readDefaultFolder(profile, m_services.programFolder, folderExists);
    EnsureTrailingSeparator(commands.add.DefaultFolder);
    const StoredOptions options = readOptions(profile);
    // An option's enum value is its index in the stored array; Form_Unload writes through the same
    // indexing.
    const auto option = [&](StoredOption o) { return options[static_cast<std::size_t>(o)]; };
    commands.options.FolderAutoLoad = option(StoredOption::AutoLoad);
    commands.options.AddScan = option(StoredOption::AddScan);
    player.setPlayRoll(option(StoredOption::PlayRoll));
    player.setPlayRandom(option(StoredOption::PlayRandom));
    commands.options.FolderSub = option(StoredOption::ScanSubFolder);
    commands.options.MidiKar = option(StoredOption::MidiKar);
    setShownEncoding(readTitleEncoding(profile));
    exportAudio.setLastFormat(readExportFormat(profile));
    m_services.dialogs.setLastFolders(readLastFolders(profile));
}

// Columns count from 1, stored widths from 0. A stored width wins, else the column is fitted when
// listTextWidth is set, else it keeps its width; three stored widths for five columns set columns
// 1 to 3 and fit 4 and 5, and an empty stored entry is fitted too.
void MainForm::setColumnWidths(const std::vector<std::optional<std::int32_t>>& stored) {
    for (int n = 1; n <= model.columnCount(); ++n) {
        const auto index = static_cast<std::size_t>(n - 1);
        if (index < stored.size() && stored[index])
            model.setWidth(n, *stored[index]);
        else if (m_services.listTextWidth)
            model.setWidth(n, fittedColumnWidth(model.column(n), m_services.listTextWidth));
    }
}

void MainForm::Form_Unload() {
    // Playback stops before settings are gathered, and the engine is released only after the
    // write.
    player.PlayStop_Click();
    SettingsSnapshot snapshot;
    for (int n = 1; n <= model.columnCount(); ++n)
        snapshot.columnWidths.push_back(model.column(n).width);
    snapshot.defaultFolder = commands.add.DefaultFolder;
    const auto set = [&](StoredOption o, bool checked) { snapshot.options[static_cast<std::size_t>(o)] = checked; };
    set(StoredOption::AutoLoad, commands.options.FolderAutoLoad);
    set(StoredOption::AddScan, commands.options.AddScan);
    set(StoredOption::PlayRoll, player.view().playRollChecked);
    set(StoredOption::PlayRandom, player.view().playRandomChecked);
    set(StoredOption::ScanSubFolder, commands.options.FolderSub);
    set(StoredOption::MidiKar, commands.options.MidiKar);
    snapshot.lastFolders = m_services.dialogs.lastFolders();
    // All changes go into one ProfileChanges and one write; a nonzero error gets a critical
    // message, but the unload still goes on to release the music.
    ProfileChanges changes = settingsChanges(snapshot);
    addViewChanges(changes, viewToStore());
    addTitleEncodingChange(changes, shownEncoding());
    addExportFormatChange(changes, exportAudio.lastFormat());
    const ReplaceResult saved = PrivateProfile(m_services.settingsPath).write(changes);
    if (saved.error != 0)
        m_services.dialogs.messageBox(UserDialogs::Icon::Critical, UserDialogs::Buttons::Ok, "Merovin",
                                      settingsNotSavedMessage(saved));
    player.ReleaseMusic();
}

// The constructor passes its parameter here because m_services is not yet built.
ListContext MainForm::listContext(const FormServices& services) {
    return ListContext{model, work, services.dialogs, services.yield, player};
}

// A new object each call, over a fresh PrivateProfile, so it reflects the file as it is now.
FavouriteFolders MainForm::favouriteFolders() {
    return FavouriteFolders(listContext(m_services), commands.adder, commands.add.DefaultFolder,
                            PrivateProfile(m_services.settingsPath));
}

void MainForm::AboutMe_Click() {
    m_services.dialogs.messageBox(UserDialogs::Icon::Information, UserDialogs::Buttons::Ok, "Merovin", "Merovin v0.95");
}

// Where the guide cannot be shown, the message says where it is, so the user can open it by hand.
void MainForm::Gotowebsite_Click() {
    // A missing file and a failed open each pick a message with the path for %1; a successful open
    // returns with no message.
    const std::string guide = guidePath();
    i18n::Text problem{};
    if (!FileExists(guide))
        problem = i18n::text("ui/form", "找不到使用说明：\n%1");
    else if (!m_services.openLocalFile(guide))
        problem = i18n::text("ui/form", "没有可以打开使用说明的程序，请用浏览器打开：\n%1");
    else
        return;
    m_services.dialogs.messageBox(UserDialogs::Icon::Information, UserDialogs::Buttons::Ok, "Merovin",
                                  i18n::format(problem, displayText(guide)));
}

std::string MainForm::guidePath() const {
    // English gets its own file, every other language the default one; with dataFolder "data" and
    // English chosen, the result is "data/guide/index.en.html".
    const char* file = language == i18n::Language::English ? EnglishGuideFile : GuideFile;
    return (std::filesystem::path(m_services.dataFolder) / file).string();
}

bool MainForm::runMenuEntry(std::string_view name) {
    // The std::less<> comparator lets a string_view be looked up without building a std::string.
    const auto it = m_handlers.find(name);
    if (it == m_handlers.end())
        return false;
    it->second();
    return true;
}

bool MainForm::isChecked(std::string_view name) const {
    const auto it = m_checks.find(name);
    // A name without a check function reads as unchecked.
    return it != m_checks.end() && it->second();
}

void MainForm::bindMenuEntries() {
    auto& add = commands.add;
    auto& edit = commands.edit;
    // Pop-up entries reuse their menu-bar commands; PopExportAudio and ExportAudio both call
    // ExportAudio_Click.
    m_handlers = {
        {"FolderDefault", [&add] { add.FolderDefault_Click(); }},
        {"Folder1", [&add] { add.Folder1_Click(); }},
        {"Folder2", [&add] { add.Folder2_Click(); }},
        {"FolderSub", [&add] { add.FolderSub_Click(); }},
        {"File", [&add] { add.File_Click(); }},
        {"FolderAutoLoad", [&add] { add.FolderAutoLoad_Click(); }},
        {"AddScan", [&add] { add.AddScan_Click(); }},
        {"MidiKar", [&add] { add.MidiKar_Click(); }},
        {"FileMove", [this] { move.FileMove_Click(); }},
        {"PlayList", [this] { playlist.PlayList_Click(); }},
        {"ExportAudio", [this] { exportAudio.ExportAudio_Click(); }},
        {"Close", [this] { Close_Click(); }},
        {"SelectAll", [&edit] { edit.SelectAll_Click(); }},
        {"ScanAll", [&edit] { edit.ScanAll_Click(); }},
        {"ScanSel", [&edit] { edit.ScanSel_Click(); }},
        {"Report", [this] { report.Report_Click(); }},
        {"ClearScanCache", [this] { cacheCommand.ClearScanCache_Click(); }},
        {"FindDuplicates", [this] { duplicates.FindDuplicates_Click(); }},
        {"OutAll", [&edit] { edit.OutAll_Click(); }},
        {"OutSel", [&edit] { edit.OutSel_Click(); }},
        {"PlayAll", [this] { player.PlayAll_Click(); }},
        {"PlayRoll", [this] { player.PlayRoll_Click(); }},
        {"PlayRandom", [this] { player.PlayRandom_Click(); }},
        {"AboutMe", [this] { AboutMe_Click(); }},
        {"Gotowebsite", [this] { Gotowebsite_Click(); }},
        {"PopFileMove", [this] { move.PopFileMove_Click(); }},
        {"PopPlayList", [this] { playlist.PopPlayList_Click(); }},
        {"PopExportAudio", [this] { exportAudio.ExportAudio_Click(); }},
        {"PopScanSel", [&edit] { edit.ScanSel_Click(); }},
        {"PopOutSel", [&edit] { edit.OutSel_Click(); }},
        {"PopPlay", [this] { player.PopPlay_Click(); }},
    };
    // Relies on TitleEncodingEntries and TextEncodingNames sharing order: entry i's name is bound
    // to encoding i for both choosing and the check mark.
    for (std::size_t i = 0; i < TitleEncodingEntries.size(); ++i) {
        const TextEncoding encoding = TextEncodingNames[i].encoding;
        const std::string name(TitleEncodingEntries[i].name);
        // emplace leaves an existing key untouched, so these names must not collide with the fixed
        // entries.
        m_handlers.emplace(name, [this, encoding] { commands.titleEncoding.choose(encoding); });
        m_checks.emplace(name, [encoding] { return TitleEncodingCommand::isChosen(encoding); });
    }
    const auto& options = commands.options;
    // Marks read the live option flags and player view, not the initial Check values in the menu
    // table.
    m_checks.insert({
        {"FolderSub", [&options] { return options.FolderSub; }},
        {"FolderAutoLoad", [&options] { return options.FolderAutoLoad; }},
        {"AddScan", [&options] { return options.AddScan; }},
        {"MidiKar", [&options] { return options.MidiKar; }},
        {"PlayRoll", [this] { return player.view().playRollChecked; }},
        {"PlayRandom", [this] { return player.view().playRandomChecked; }},
    });
}

} // namespace merovin
