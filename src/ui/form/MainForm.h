#pragma once

#include "cache/ScanCacheHolder.h"
#include "export/ExportAudioCommand.h"
#include "fileops/FileSystem.h"
#include "fileops/MoveCommand.h"
#include "fileops/PlaylistCommand.h"
#include "list/ColumnFit.h"
#include "list/FavouriteFolders.h"
#include "list/ListCommands.h"
#include "list/ListModel.h"
#include "list/ScanCacheCommand.h"
#include "list/WorkState.h"
#include "platform/settings/ViewSettings.h"
#include "player/Player.h"
#include "ui/form/CustomCodeCommands.h"
#include "ui/form/DuplicatesCommand.h"
#include "ui/form/ListKey.h"
#include "ui/form/ListPlayerBridge.h"
#include "ui/form/MenuTable.h"
#include "ui/form/RenameCommand.h"
#include "ui/form/ReportCommand.h"
#include "ui/form/SoundFontCommands.h"
#include "ui/form/TipPanel.h"

#include <functional>
#include <map>
#include <string>

namespace merovin {

// What the form needs of the window system and the machine; the window passes Qt's and the real
// engine, tests pass fakes.
struct FormServices {
    UserDialogs& dialogs;
    EventYield& yield;
    MusicSystem& engine;
    SongRenderer& renderer; // exports songs to audio files
    PlayerClock& clock;
    TimerSwitch& tipTimer;
    TipPanel::RandomSource random;
    std::string programFolder;
    std::string settingsPath;
    std::function<void()> showWindow;
    std::function<void()> closeWindow;
    // Opens a local file in the desktop's program for it; false when none could be started.
    std::function<bool(const std::string& path)> openLocalFile;
    TextWidth listTextWidth;   // in the list's font
    std::string dataFolder;    // holds the user guide
    std::string scanCacheFile; // the scan cache's database; empty for none
};

// The main window without its widgets: the list, the player, the tips and the options, the load
// and unload sequences and every menu command. The Qt window draws this state and forwards events.
class MainForm {
public:
    explicit MainForm(FormServices services);

    void Form_Load();
    void Form_Unload();

    // Runs the handler of a menu entry by its name; false when the name has none.
    bool runMenuEntry(std::string_view name);
    // The texts the form keeps for the window, again in the language now chosen.
    void retranslate();
    // The check mark of an option entry.
    bool isChecked(std::string_view name) const;
    // True when the pop-up menu is to open: only for the right button alone.
    static bool MusicTable_MouseDown(std::int16_t button) { return button == 2; }

    void AboutMe_Click();
    void Gotowebsite_Click();
    void Close_Click() { m_services.closeWindow(); }
    // A key pressed while the list has the focus.
    void MusicTable_KeyDown(ListKey key);

    // The favourite folders as the settings file holds them now.
    FavouriteFolders favouriteFolders();

    // The user guide shipped beside the program stands in for the product's web page.
    std::string guidePath() const;

    ListModel model;
    WorkState work;
    ListPlayerBridge bridge{model};
    Player player;
    ListCommands commands;
    PosixFileSystem fileSystem;
    MoveCommand move;
    PlaylistCommand playlist;
    ExportAudioCommand exportAudio;
    ReportCommand report;
    RenameCommand rename;
    CustomCodeCommands codes;
    SoundFontCommands soundFonts;
    ScanCacheHolder scanCache;
    ScanCacheCommand cacheCommand;
    DuplicatesCommand duplicates;
    TipPanel tips;
    std::string DXVersion;
    // Where the window stands: read before it is shown, set by the window before unloading.
    std::optional<WindowPlacement> windowPlacement;
    // The interface's language: the window sets it, the settings file keeps it at close.
    i18n::Language language = i18n::Language::Chinese;

private:
    void bindMenuEntries();
    // What every list command shares; the members it names exist before any command is built.
    ListContext listContext(const FormServices& services);
    bool settingsReadable(const PrivateProfile& profile);
    void readSettingsFile(const PrivateProfile& profile);
    // A column without a stored width is fitted to its caption and a sample of its content.
    void setColumnWidths(const std::vector<std::optional<std::int32_t>>& stored);
    // The stored port by name (the default stays when it is gone) and the stored sort.
    void choosePort(const std::string& name);
    void restoreSort(const StoredView& view);
    StoredView viewToStore() const;

    FormServices m_services;
    std::map<std::string, std::function<void()>, std::less<>> m_handlers;
    std::map<std::string, std::function<bool()>, std::less<>> m_checks;
};

} // namespace merovin
