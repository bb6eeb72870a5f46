/*
 * Hosts the MainForm in a Qt main window. It builds the blue frames, the table and the menus from
 * their definitions, and routes every click, key, timer tick and drop through run(). run() counts
 * the nesting depth and, after each handler, copies the form's state back into the widgets with
 * refresh(). Only at depth 0 does it finish a pending close or add paths queued by drops. Modal
 * dialogs are shown with exec(), and any work they choose runs afterwards inside run(). Closing
 * takes two steps: closeEvent defers to finishClose(), which unloads the form, sets m_unloaded and
 * closes again.
 */
#include "ui/window/MainWindow.h"

#include "i18n/Translate.h"
#include "platform/translation/ProgramFolders.h"
#include "player/ProgressCaption.h"
#include "player/SoundFontTexts.h"
#include "text/TextCodec.h"
#include "ui/form/FormResize.h"
#include "ui/window/Art.h"
#include "ui/window/ChineseFont.h"
#include "ui/window/CollectionChartDialog.h"
#include "ui/window/CustomCodesDialog.h"
#include "ui/window/DuplicatesDialog.h"
#include "ui/window/ExportProgressDialog.h"
#include "ui/window/FavouriteFoldersDialog.h"
#include "ui/window/RenameDialog.h"
#include "ui/window/SoundFontsDialog.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace merovin {

namespace {

// Background colour of the central widget and of every frame made by blueFrame.
const QColor FrameBlue(48, 150, 252);

// These overloads turn UTF-8 strings, views and translatable texts into QString; the i18n::Text
// one translates in the current language first.
QString qt(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString qt(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString qt(i18n::Text text) {
    return qt(i18n::translated(text));
}

QFrame* blueFrame(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::NoFrame);
    // Auto-fill is what makes the palette's Window colour get painted behind the frame.
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, FrameBlue);
    frame->setPalette(p);
    return frame;
}

// Set on every refresh, an unchanged tooltip would be taken down while the user reads it.
void setToolTipOnChange(QWidget& widget, const QString& text) {
    if (widget.toolTip() != text)
        widget.setToolTip(text);
}

// Minimised is tested first, so a window that is both minimised and maximised counts as minimised;
// full screen counts as maximised.
WindowState stateOf(Qt::WindowStates states) {
    if (states & Qt::WindowMinimized)
        return WindowState::Minimised;
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return WindowState::Maximised;
    return WindowState::Normal;
}

} // namespace

MainWindow::MainWindow(WindowServices services) : m_services(std::move(services)) {
    // The language is applied before the form exists, so the form and the menus start with the
    // current one.
    m_language.apply(m_services.language);
    // While a long command yields, the widgets are brought up to date first.
    m_yield.setBeforeYield([this] { refresh(); });
    // Intervals are in milliseconds; the music timer only runs while the player view asks for it
    // (see refreshPlayer).
    m_tipTimer.setInterval(65535);
    m_musicTimer.setInterval(128);
    // The text-width callback measures with the table's font, so it must not be called before
    // buildFrames has made m_table.
    m_form = std::make_unique<MainForm>(
        FormServices{m_services.dialogs, m_yield, m_services.engine, m_services.renderer, m_services.clock, m_tipSwitch,
                     m_services.random, m_services.programFolder, m_services.settingsPath, [this] { showPlaced(); },
                     [this] { close(); }, m_services.openLocalFile,
                     [this](std::string_view text) { return m_table->fontMetrics().horizontalAdvance(qt(text)); },
                     m_services.dataFolder, m_services.scanCacheFile});
    m_form->language = m_language.current();
    setWindowTitle(QStringLiteral("Merovin"));
    setWindowIcon(QIcon(artPixmap("icon", QSize(32, 32))));
    setFont(songTi(9));
    // connectControls, connectTable and eventFilter use m_bottom, m_table and m_tableModel, so
    // buildFrames must come before them.
    buildFrames();
    buildMenus();
    connectControls();
    connectTable();
    connectKeys();
    connectSeekBar();
    m_form->duplicates.setShowGroups([this](const DuplicateListing& listing) { return showDuplicates(listing); });
    // Stop ends the export between two pieces of a song, as the Stop button ends any long command.
    m_exportProgress = new ExportProgressDialog([this] { m_form->work.Busy = false; }, this);
    // Each progress step of the export updates the dialog.
    m_form->exportAudio.setProgressChanged([this] { m_exportProgress->showProgress(m_form->exportAudio.progress()); });
    // The adder's counters are shown as soon as they change, not only at the next refresh.
    m_form->commands.adder.setCountersChanged([this] {
        m_bottom->TipNow->setText(qt(m_form->commands.adder.TipNow()));
        m_bottom->TipTotal->setText(qt(m_form->commands.adder.TipTotal()));
    });
    // 640 by 480 is meant for the inner area; the menu bar's height is added so the central widget
    // gets all of it.
    resize(640, 480 + menuBar()->sizeHint().height());
    // The window is centred on its screen, if it has one.
    if (const QScreen* screen = this->screen())
        move(screen->geometry().center() - rect().center());
    m_tipTimer.start();
    // The first refresh fills every widget from the form's state.
    refresh();
}

MainWindow::~MainWindow() {
    // m_tableModel has no QObject parent, so Qt would not free it; the view is deleted first so it
    // never outlives its model.
    delete m_table;
    delete m_tableModel;
}

void MainWindow::buildFrames() {
    auto* central = new QWidget(this);
    central->setAutoFillBackground(true);
    QPalette p = central->palette();
    p.setColor(QPalette::Window, FrameBlue);
    central->setPalette(p);
    setCentralWidget(central);
    // Resizes of this widget are caught in eventFilter to lay the frames out again.
    central->installEventFilter(this);

    m_frameTop = blueFrame(central);
    // Mouse events pass through the banner to the widget beneath.
    m_frameTop->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frameTop->setGeometry(0, 0, 640, FrameTopHeight);
    m_logo = new QLabel(m_frameTop);
    m_logo->setPixmap(artPixmap("banner", QSize(640, 60)));
    m_logo->setGeometry(0, 0, 640, 60);

    m_frameMiddle = blueFrame(central);
    m_frameMiddle->setGeometry(0, FrameMiddleTop, 640, 300);
    // The model has no parent; the destructor deletes it.
    m_tableModel = new ListTableModel(m_form->model);
    m_table = new MusicTableView(*m_tableModel, m_frameMiddle);
    m_table->setGeometry(0, 0, 640, 300);
    m_table->setFont(songTi(9));

    // The frames start in a 640-wide layout, which Form_Resize replaces.
    m_bottom = std::make_unique<BottomFrame>(*central);
    m_bottom->frame->setGeometry(0, 360, 640, FrameBottomHeight);
}

void MainWindow::buildMenus() {
    // Each menu keeps its definition's name as its object name, which retranslate and the About
    // lookup below use to find it again.
    for (const Menu& menu : MenuBar)
        buildMenu(menuBar()->addMenu(qt(menu.caption)), menu)->setObjectName(qt(menu.name));
    m_popMenu = buildMenu(new QMenu(qt(PopMenu.caption), this), PopMenu);
    m_popMenu->setObjectName(qt(PopMenu.name));
    // MenuBar must hold a menu named About, or findChild returns null here.
    buildLanguageMenu(*menuBar()->findChild<QMenu*>(QStringLiteral("About")));
}

// Written in both languages and never translated, so that a user who cannot read the one shown
// still finds the way to the other.
void MainWindow::buildLanguageMenu(QMenu& about) {
    QMenu* languages = about.addMenu(QString::fromUtf8("语言 / Language"));
    languages->setObjectName(QStringLiteral("Language"));
    auto* group = new QActionGroup(languages);
    const std::array<std::pair<i18n::Language, QString>, 2> choices{{
        {i18n::Language::Chinese, QString::fromUtf8("中文")},
        {i18n::Language::English, QStringLiteral("English")},
    }};
    for (const auto& [language, caption] : choices) {
        QAction* action = languages->addAction(caption);
        action->setCheckable(true);
        // The entry of the current language starts checked; the action group keeps the two entries
        // exclusive.
        action->setChecked(language == m_language.current());
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, language = language] { setLanguage(language); });
        // m_languageActions is indexed by the language's integer value, the same way
        // languageAction reads it.
        m_languageActions[static_cast<std::size_t>(language)] = action;
    }
}

QAction* MainWindow::languageAction(i18n::Language language) const {
    return m_languageActions[static_cast<std::size_t>(language)];
}

void MainWindow::setLanguage(i18n::Language language) {
    // apply returns false when the English translation cannot be loaded; the warning names the
    // translations folder.
    if (!m_language.apply(language))
        m_services.dialogs.messageBox(
            UserDialogs::Icon::Warning, UserDialogs::Buttons::Ok, "Merovin",
            i18n::format(i18n::text("ui/window", "找不到英文界面的翻译文件，界面仍用中文：\n%1"),
                         translationsFolder(m_services.dataFolder)));
    // The form and the checked entry follow the language actually in force, so after a failed
    // switch the previous entry is checked again.
    m_form->language = m_language.current();
    languageAction(m_language.current())->setChecked(true);
    retranslate();
}

void MainWindow::retranslate() {
    for (const Menu& menu : MenuBar) {
        // The lookup relies on the object names set in buildMenus; the refresh at the end redraws
        // the texts that come from the form.
        auto* shown = menuBar()->findChild<QMenu*>(qt(menu.name));
        shown->setTitle(qt(menu.caption));
        retranslateEntries(menu.entries);
    }
    m_popMenu->setTitle(qt(PopMenu.caption));
    retranslateEntries(PopMenu.entries);
    m_bottom->retranslate();
    m_tableModel->retranslate();
    m_form->retranslate();
    refresh();
}

void MainWindow::retranslateEntries(std::span<const MenuEntry> entries) {
    for (const MenuEntry& entry : entries) {
        // Submenus are found by name anywhere in the window, and plain entries through m_actions.
        // Separators were never put in m_actions, so action() returns null and they are skipped.
        if (!entry.submenu.empty()) {
            findChild<QMenu*>(qt(entry.name))->setTitle(qt(entry.caption));
            retranslateEntries(entry.submenu);
        } else if (QAction* a = action(std::string(entry.name))) {
            a->setText(qt(entry.caption));
        }
    }
}

QMenu* MainWindow::buildMenu(QMenu* menu, const Menu& definition, QActionGroup* choice) {
    for (const MenuEntry& entry : definition.entries) {
        if (merovin::isSeparator(entry)) {
            menu->addSeparator()->setObjectName(qt(entry.name));
            continue;
        }
        if (!entry.submenu.empty()) {
            QMenu* submenu = menu->addMenu(qt(entry.caption));
            submenu->setObjectName(qt(entry.name));
            submenu->menuAction()->setObjectName(qt(entry.name));
            // The submenu's checkable entries join a new group of their own, so they act as a
            // single choice; its menuAction gets the name too.
            buildMenu(submenu, Menu{entry.name, entry.caption, entry.submenu}, new QActionGroup(submenu));
            continue;
        }
        QAction* action = menu->addAction(qt(entry.caption));
        action->setObjectName(qt(entry.name));
        // Check::On starts checked, but refreshChecks later sets every checkable entry from the
        // form.
        action->setCheckable(entry.check != Check::None);
        action->setChecked(entry.check == Check::On);
        if (choice && entry.check != Check::None)
            choice->addAction(action);
        const std::string name(entry.name);
        // These names open a dialog first; every other entry runs its form command inside run(),
        // so a refresh follows.
        if (name == "FavFolder")
            connect(action, &QAction::triggered, this, &MainWindow::FavFolder_Click);
        else if (name == "AddCode")
            connect(action, &QAction::triggered, this, &MainWindow::AddCode_Click);
        else if (name == "CollectionChart")
            connect(action, &QAction::triggered, this, &MainWindow::CollectionChart_Click);
        else if (name == "SoundFonts")
            connect(action, &QAction::triggered, this, &MainWindow::SoundFonts_Click);
        else if (name == "ReNameFile" || name == "PopRenameFile")
            connect(action, &QAction::triggered, this, &MainWindow::ReNameFile_Click);
        else
            connect(action, &QAction::triggered, this,
                    [this, name] { run([this, name] { m_form->runMenuEntry(name); }); });
        // The action is registered by name for action(), retranslateEntries and refreshChecks.
        m_actions.emplace(name, action);
    }
    return menu;
}

void MainWindow::FavFolder_Click() {
    FavouriteFolders folders = m_form->favouriteFolders();
    FavouriteFoldersDialog dialog(folders, this);
    // The dialog pointer is set only while exec() runs and is null otherwise, like the other
    // dialog fields below.
    m_favouriteDialog = &dialog;
    dialog.exec();
    m_favouriteDialog = nullptr;
    // The chosen folder is walked inside run() after the dialog has closed, so the window's Stop
    // button can end the walk. Capturing folders by reference holds because run() returns before
    // this method does.
    if (const auto chosen = dialog.chosen())
        run([&folders, index = *chosen] { folders.addFilesOf(index); });
}

void MainWindow::ReNameFile_Click() {
    // Nothing opens while a long command is busy.
    if (m_form->work.Busy)
        return;
    RenameDialog dialog(m_form->rename, this);
    m_renameDialog = &dialog;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    m_renameDialog = nullptr;
    // The plan is copied out of the dialog before the dialog is destroyed, and applied inside
    // run().
    if (accepted)
        run([this, plan = dialog.plan()] { m_form->rename.apply(plan); });
}

void MainWindow::AddCode_Click() {
    // There is no Busy check and no run() here: the dialog works on m_form->codes directly.
    CustomCodesDialog dialog(m_form->codes, this);
    m_codesDialog = &dialog;
    dialog.exec();
    m_codesDialog = nullptr;
}

// Not while a long command changes the list: the picture would be of a list half done.
void MainWindow::CollectionChart_Click() {
    if (m_form->work.Busy)
        return;
    CollectionChartDialog dialog(m_form->model, this);
    m_chartDialog = &dialog;
    dialog.exec();
    m_chartDialog = nullptr;
}

// Not while a long command runs: taking the choice may set the engine up again.
void MainWindow::SoundFonts_Click() {
    if (m_form->work.Busy)
        return;
    SoundFontsDialog dialog(m_form->soundFonts, m_services.dialogs, this);
    m_soundFontsDialog = &dialog;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    m_soundFontsDialog = nullptr;
    // The chosen fonts are copied out of the dialog and applied inside run().
    if (accepted)
        run([this, chosen = dialog.chosen()] { m_form->soundFonts.apply(chosen); });
}

bool MainWindow::showDuplicates(const DuplicateListing& listing) {
    // The window is refreshed first, so it shows the current state while the dialog is open.
    refresh();
    DuplicatesDialog dialog(listing, this);
    m_duplicatesDialog = &dialog;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    m_duplicatesDialog = nullptr;
    // The answer goes back to the duplicates command that asked.
    return accepted;
}

QAction* MainWindow::action(const std::string& name) const {
    const auto it = m_actions.find(name);
    // The result is null for a name never registered, such as a separator or a submenu.
    return it == m_actions.end() ? nullptr : it->second;
}

void MainWindow::connectControls() {
    BottomFrame& b = *m_bottom;
    Player& player = m_form->player;
    SearchCommands& search = m_form->commands.search;
    // The two tip buttons pass their index, 0 or 1.
    for (std::int16_t i = 0; i < 2; ++i)
        connect(b.TipChange[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { run([this, i] { m_form->tips.TipChange_Click(i); }); });
    connect(b.PlayPlay, &QPushButton::clicked, this, [this, &player] { run([&player] { player.PlayPlay_Click(); }); });
    connect(b.PlayPause, &QPushButton::clicked, this,
            [this, &player] { run([&player] { player.PlayPause_Click(); }); });
    connect(b.PlayStop, &QPushButton::clicked, this, [this, &player] { run([&player] { player.PlayStop_Click(); }); });
    connect(b.PlayPre, &QPushButton::clicked, this, [this, &player] { run([&player] { player.PlayPre_Click(); }); });
    connect(b.PlayNext, &QPushButton::clicked, this, [this, &player] { run([&player] { player.PlayNext_Click(); }); });
    connect(b.MusicPort, &QComboBox::activated, this,
            [this, &player](int entry) { run([&player, entry] { player.MusicPort_Click(entry); }); });
    connect(b.SearchDown, &QPushButton::clicked, this,
            [this, &search] { run([&search] { search.SearchDown_Click(); }); });
    connect(b.SearchUp, &QPushButton::clicked, this, [this, &search] { run([&search] { search.SearchUp_Click(); }); });
    // Typing writes the text straight into the search command without run(); textEdited fires only
    // for user edits, so refresh's setText does not echo back here.
    connect(b.SearchBox, &QLineEdit::textEdited, this,
            [&search](const QString& text) { search.text = text.toStdString(); });
    // The filter handles the focus and the Enter key of the search box.
    b.SearchBox->installEventFilter(this);
    // Timer ticks go through run() too, so each tick refreshes the widgets.
    connect(&m_tipTimer, &QTimer::timeout, this, [this] { run([this] { m_form->tips.TipTimer_Timer(); }); });
    connect(&m_musicTimer, &QTimer::timeout, this, [this, &player] { run([&player] { player.MusicTimer_Timer(); }); });
}

void MainWindow::connectTable() {
    MusicTableView& table = *m_table;
    connect(table.selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        // The bridge counts rows from 1 and uses 0 for no focused row.
        m_form->bridge.setFocusedRow(current.isValid() ? current.row() + 1 : 0);
    });
    // After a reset the view has found its focused file again, or has none: the bridge follows.
    connect(m_tableModel, &QAbstractItemModel::modelReset, this, [this] {
        const QModelIndex current = m_table->currentIndex();
        m_form->bridge.setFocusedRow(current.isValid() ? current.row() + 1 : 0);
    });
    m_form->bridge.setFocusMoved([this](int row) {
        // Moves the current row without touching the selection; list row r is Qt row r - 1.
        m_table->selectionModel()->setCurrentIndex(m_tableModel->index(row - 1, 0), QItemSelectionModel::NoUpdate);
    });
    connect(&table, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        run([this, index] { m_form->commands.edit.MusicTable_Click(index.row() + 1); });
    });
    connect(&table, &QAbstractItemView::doubleClicked, this,
            [this] { run([this] { m_form->player.MusicTable_DblClick(); }); });
    connect(&table, &MusicTableView::mouseDown, this, [this](std::int16_t buttons, QPoint at) {
        // The form decides from the buttons whether the pop-up menu appears, at the point the view
        // reports.
        if (MainForm::MusicTable_MouseDown(buttons))
            m_popMenu->popup(at);
    });
    // Added once the drop has returned, so the program the files came from is not kept waiting.
    connect(&table, &MusicTableView::pathsDropped, this, [this](const std::vector<std::string>& paths) {
        // The paths are copied into the queued call.
        QMetaObject::invokeMethod(
            this, [this, paths] { openPaths(paths); }, Qt::QueuedConnection);
    });
    connect(table.header(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Header sections are 0-based, while the sort command takes the list's column number.
        run([this, section] { m_form->commands.sort.MusicTable_ColumnClick(section + 1); });
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // buildFrames installs this filter before m_bottom is made, so events that arrive that early
    // go straight to the base class.
    if (!m_bottom) // still building
        return QMainWindow::eventFilter(watched, event);
    SearchCommands& search = m_form->commands.search;
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        Form_Resize();
        // Under X11 the size a resize asks for arrives later from the server; lay out again then.
        QTimer::singleShot(0, this, [this] {
            // The deferred layout is dropped once the form is unloaded.
            if (!m_unloaded)
                Form_Resize();
        });
    }
    if (watched == m_bottom->SearchBox && event->type() == QEvent::FocusIn) {
        // On focus the search command may change its text, which the box then shows.
        search.SearchBox_GotFocus();
        if (m_bottom->SearchBox->text() != qt(search.text))
            m_bottom->SearchBox->setText(qt(search.text));
    }
    if (watched == m_bottom->SearchBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // 13 is the carriage-return code handed to the handler. If the handler sets it to 0,
            // the key is swallowed; otherwise the box also receives it.
            int code = 13;
            run([&search, &code] { search.SearchBox_KeyPress(code); });
            // Returning true consumes the event; code is read only after run() has returned.
            return code == 0;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::load() {
    // Form_Load runs inside run(), so a close asked for during it is finished afterwards.
    run([this] { m_form->Form_Load(); });
}

void MainWindow::setDXVersion(const std::string& name) {
    m_form->DXVersion = name;
    // The name is kept in the form and shown in the bottom frame.
    m_bottom->DXVersion->setText(qt(name));
}

void MainWindow::openPaths(std::vector<std::string> paths) {
    m_form->commands.open.queue(std::move(paths));
    // With no handler running, an empty run() lets its tail add the queued paths now; otherwise
    // the outermost run() picks them up when it unwinds.
    if (m_depth == 0 && !m_unloaded)
        run([] {});
}

void MainWindow::run(const std::function<void()>& handler) {
    // m_depth counts the handlers currently on the stack; it rises above 1 when a handler leads
    // back here.
    ++m_depth;
    handler();
    --m_depth;
    // After unload, no widget is touched again.
    if (m_unloaded)
        return;
    refresh();
    // Only the outermost run() finishes a close or adds queued files, and a pending close comes
    // first. addQueued runs in a nested run(), whose own tail checks the queue again, so this
    // repeats while ready() holds. Example: files dropped during a command at depth 1 are queued,
    // and when that command returns to depth 0, ready() leads here.
    if (m_depth == 0 && m_closePending)
        finishClose();
    else if (m_depth == 0 && m_form->commands.open.ready())
        run([this] { m_form->commands.open.addQueued(); });
}

void MainWindow::refresh() {
    // Pending scrolls are applied before anything else is redrawn.
    m_table->flushScroll();
    refreshPlayer();
    refreshChecks();
    m_bottom->showTip(qt(m_form->tips.questionCaption()), qt(m_form->tips.answerCaption()));
    m_bottom->TipNow->setText(qt(m_form->commands.adder.TipNow()));
    m_bottom->TipTotal->setText(qt(m_form->commands.adder.TipTotal()));
    const QString searchText = qt(m_form->commands.search.text);
    // The text is set only when it differs, so the box's cursor and selection are not reset on
    // every refresh.
    if (m_bottom->SearchBox->text() != searchText)
        m_bottom->SearchBox->setText(searchText);
}

void MainWindow::refreshPlayer() {
    const PlayerView& v = m_form->player.view();
    BottomFrame& b = *m_bottom;
    setWindowTitle(qt(v.windowTitle));
    b.PlayPlay->setEnabled(v.playPlayEnabled);
    b.MusicPort->setEnabled(v.musicPortEnabled);
    // The port list is rebuilt only when its entries change, so an open drop-down is not cleared
    // on every refresh; clear() and addItem do not fire activated, which only user choices do.
    if (v.musicPortEntries != m_shownPorts) {
        b.MusicPort->clear();
        for (const std::string& entry : v.musicPortEntries)
            b.MusicPort->addItem(qt(entry));
        m_shownPorts = v.musicPortEntries;
    }
    if (b.MusicPort->currentIndex() != v.musicPortSelected)
        b.MusicPort->setCurrentIndex(v.musicPortSelected);
    setToolTipOnChange(*b.MusicPort, qt(withSoundFonts(v.musicPortTooltip, v.musicPortSoundFonts)));
    // The timer is started or stopped only on a change, since start() would restart its interval.
    if (v.musicTimerOn != m_musicTimer.isActive())
        v.musicTimerOn ? m_musicTimer.start() : m_musicTimer.stop();
    b.MusicName->setText(qt(displayText(v.musicNameCaption)));
    const std::string songPath = displayText(v.musicNameTooltip);
    // A song path gets the sound-font text added; an empty path stays empty, leaving no tooltip.
    setToolTipOnChange(*b.MusicName, qt(songPath.empty() ? songPath : withSoundFonts(songPath, v.musicPortSoundFonts)));
    b.TimePass->setText(qt(progressCaption(v)));
    b.TimeEnd->setText(qt(v.timeEnd));
    b.MusicSpeed->setText(qt(v.musicSpeed));
    b.MusicTempo->setText(qt(v.musicTempo));
    // The slider offset is in twips; it is divided by TwipsPerPixel and rounded to the nearest
    // pixel.
    b.SliderFore->move(static_cast<int>(std::lround(v.sliderForeLeft / TwipsPerPixel)), 0);
}

void MainWindow::refreshChecks() {
    // Every checkable entry follows the form's state on each refresh.
    for (const auto& [name, action] : m_actions) {
        if (action->isCheckable())
            action->setChecked(m_form->isChecked(name));
    }
}

QSize MainWindow::frameExtra() const {
    const QWindow* window = windowHandle();
    // Without a native window the margins count as zero.
    const QMargins m = window ? window->frameMargins() : QMargins();
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

// Runs when the inner area has its new size, so that the layout reads the size it lays out.
void MainWindow::Form_Resize() {
    const QSize extra = frameExtra();
    // The outer and screen sizes go to the form in twips, the inner size in pixels.
    const QSize outer = size() + extra;
    // With no screen, the screen size passed is the window's outer size.
    const QSize screen = this->screen() ? this->screen()->size() : outer;
    const QSize inner = centralWidget()->size();
    const ResizeOutcome outcome = merovin::Form_Resize(
        {stateOf(windowState()), outer.width() * TwipsPerPixel, outer.height() * TwipsPerPixel,
         screen.width() * TwipsPerPixel, screen.height() * TwipsPerPixel, inner.width(), inner.height()});
    // A side the outcome leaves unset keeps its current outer size, converted to twips and back.
    // resize() takes the size without the frame, so the frame's extra is taken off; the Resize
    // event this causes runs this method again.
    if (outcome.outerWidth || outcome.outerHeight) {
        const int w = outcome.outerWidth.value_or(outer.width() * TwipsPerPixel) / TwipsPerPixel;
        const int h = outcome.outerHeight.value_or(outer.height() * TwipsPerPixel) / TwipsPerPixel;
        resize(w - extra.width(), h - extra.height());
    }
    // With no layout, the frames stay as they are.
    if (!outcome.layout)
        return;
    const FrameLayout& f = *outcome.layout;
    // The frame widths and the bottom frame's top are used as pixels, while the logo offset and
    // the table size come in twips.
    m_frameTop->setGeometry(0, 0, f.topWidth, FrameTopHeight);
    m_logo->move(f.logoLeft / TwipsPerPixel, 0);
    m_frameMiddle->setGeometry(0, FrameMiddleTop, f.middleWidth, f.middleHeight);
    m_table->setGeometry(0, 0, f.tableWidth / TwipsPerPixel, f.tableHeight / TwipsPerPixel);
    m_bottom->frame->setGeometry(0, f.bottomTop, f.bottomWidth, FrameBottomHeight);
    m_bottom->layoutTips(f.bottomWidth);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The second close, the one from finishClose, is accepted.
    if (m_unloaded) {
        event->accept();
        return;
    }
    // The first close is always refused here and marked pending.
    event->ignore();
    m_closePending = true;
    // With a handler running, stopping the player ends it, and run() then calls finishClose at
    // depth 0.
    if (m_depth > 0) {
        m_form->player.PlayStop_Click(); // ends the running command before its next file
        return;
    }
    finishClose();
}

void MainWindow::finishClose() {
    // The timers stop before the form unloads, so no tick reaches an unloaded form; the placement
    // is read before Form_Unload runs.
    m_closePending = false;
    m_tipTimer.stop();
    m_musicTimer.stop();
    m_form->windowPlacement = currentPlacement();
    m_form->Form_Unload();
    // m_unloaded is set before close() so that the nested closeEvent accepts.
    m_unloaded = true;
    close();
}

} // namespace merovin
