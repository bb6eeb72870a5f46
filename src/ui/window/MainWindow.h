#pragma once

#include "platform/qt/QtEventYield.h"
#include "platform/translation/InterfaceLanguage.h"
#include "ui/form/MainForm.h"
#include "ui/form/MenuTable.h"
#include "ui/window/BottomFrame.h"
#include "ui/window/ListTableModel.h"
#include "ui/window/MusicTableView.h"
#include "ui/window/QtTimerSwitch.h"

#include <QMainWindow>
#include <QMenu>
#include <QTimer>

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace merovin {

// What the window is given: the engine, the dialogs and the clock (real ones in the program,
// fakes in tests), where the program, its settings, its guide and its scan cache live, and how a
// local file is opened.
struct WindowServices {
    MusicSystem& engine;
    SongRenderer& renderer;
    UserDialogs& dialogs;
    PlayerClock& clock;
    std::string programFolder; // where the default folder starts and falls back to
    std::string settingsPath;
    std::function<bool(const std::string& path)> openLocalFile;
    TipPanel::RandomSource random = timeOfDayRandom;
    std::string dataFolder;                            // holds the user guide
    std::string scanCacheFile = {};                    // the scan cache's database; empty for none
    i18n::Language language = i18n::Language::Chinese; // the interface's at the start
};

// MIDImain: the three frames with their controls, the menus and the pop-up, drawn from the form's
// state after every event it forwards.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(WindowServices services);
    ~MainWindow() override;

    // Form_Load, run as one command; the window shows itself from inside it.
    void load();
    void setDXVersion(const std::string& name);
    // Files and folders from the command line, a later start or a drop on the list: added as one
    // long command with Stop once no command runs, right away when none does.
    void openPaths(std::vector<std::string> paths);
    // "语言 / Language" in the About menu: the interface in that language at once, kept at close. When
    // the English translation is missing, the user is told and the interface stays Chinese.
    void setLanguage(i18n::Language language);
    QAction* languageAction(i18n::Language language) const;
    // True once the close sequence has run.
    bool unloaded() const { return m_unloaded; }

    MainForm& form() { return *m_form; }
    BottomFrame& bottom() { return *m_bottom; }
    MusicTableView& table() { return *m_table; }
    QFrame& frameTop() { return *m_frameTop; }
    QFrame& frameMiddle() { return *m_frameMiddle; }
    QLabel& logo() { return *m_logo; }
    QMenu& popMenu() { return *m_popMenu; }
    QAction* action(const std::string& name) const;
    QTimer& tipTimer() { return m_tipTimer; }
    EventYield& eventYield() { return m_yield; }
    QTimer& musicTimer() { return m_musicTimer; }

    // "添加常用目录....>": the favourite folders dialog, then the walk of the chosen entry.
    void FavFolder_Click();
    // The favourite folders dialog while it is open.
    class FavouriteFoldersDialog* favouriteDialog() const {
        return m_favouriteDialog;
    }

    // "将选中文件规范命名....>" and its pop-up twin: the pattern dialog, then the renaming.
    void ReNameFile_Click();
    class RenameDialog* renameDialog() const {
        return m_renameDialog;
    }

    // "添加自定义系统码....>": the dialog of the user's own codes.
    void AddCode_Click();
    class CustomCodesDialog* codesDialog() const {
        return m_codesDialog;
    }

    // "音色库....>": the SoundFonts dialog, then the choice is taken and saved.
    void SoundFonts_Click();
    class SoundFontsDialog* soundFontsDialog() const {
        return m_soundFontsDialog;
    }

    // "收藏统计....>": the chart of the list as it stands.
    void CollectionChart_Click();
    class CollectionChartDialog* chartDialog() const {
        return m_chartDialog;
    }

    // The groups of "查找重复歌曲....>" while their dialog is open.
    class DuplicatesDialog* duplicatesDialog() const {
        return m_duplicatesDialog;
    }
    // The progress of an export, shown while one runs.
    class ExportProgressDialog& exportProgress() {
        return *m_exportProgress;
    }

    // Runs one handler; when it returns to the outermost level, a close asked for meanwhile runs,
    // else the paths handed in meanwhile are added.
    void run(const std::function<void()>& handler);
    // Draws every control from the form's state.
    void refresh();
    // The window's outer size: its own size and the window manager's frame.
    QSize outerSize() const { return size() + frameExtra(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrames();
    void buildMenus();
    // choice: the exclusive group of a submenu's option entries; none for a top-level menu.
    QMenu* buildMenu(QMenu* menu, const Menu& definition, class QActionGroup* choice = nullptr);
    void buildLanguageMenu(QMenu& about);
    // Every caption, tooltip and header again, in the language now chosen.
    void retranslate();
    void retranslateEntries(std::span<const MenuEntry> entries);
    void connectControls();
    void connectTable();
    void connectKeys();
    void connectSeekBar();
    // The dialog that shows what the duplicate search found.
    bool showDuplicates(const DuplicateListing& listing);
    void refreshPlayer();
    void refreshChecks();
    void finishClose();
    // Shows the window where it stood when it was last closed, when that is on a screen now.
    void showPlaced();
    WindowPlacement currentPlacement() const;
    void Form_Resize();
    QSize frameExtra() const;

    WindowServices m_services;
    InterfaceLanguage m_language{m_services.dataFolder};
    QtEventYield m_yield;
    QTimer m_tipTimer;
    QTimer m_musicTimer;
    QtTimerSwitch m_tipSwitch{m_tipTimer};
    std::unique_ptr<MainForm> m_form;
    QFrame* m_frameTop = nullptr;
    QLabel* m_logo = nullptr;
    QFrame* m_frameMiddle = nullptr;
    ListTableModel* m_tableModel = nullptr;
    MusicTableView* m_table = nullptr;
    std::unique_ptr<BottomFrame> m_bottom;
    QMenu* m_popMenu = nullptr;
    std::map<std::string, QAction*, std::less<>> m_actions;
    std::array<QAction*, 2> m_languageActions{}; // indexed by i18n::Language
    std::vector<std::string> m_shownPorts;
    class FavouriteFoldersDialog* m_favouriteDialog = nullptr;
    class RenameDialog* m_renameDialog = nullptr;
    class CustomCodesDialog* m_codesDialog = nullptr;
    class CollectionChartDialog* m_chartDialog = nullptr;
    class SoundFontsDialog* m_soundFontsDialog = nullptr;
    class DuplicatesDialog* m_duplicatesDialog = nullptr;
    class ExportProgressDialog* m_exportProgress = nullptr;
    int m_depth = 0;
    bool m_closePending = false;
    bool m_unloaded = false;
};

} // namespace merovin
