#include "cache/CacheLocation.h"
#include "i18n/Translate.h"
#include "platform/engine/RealMusicEngine.h"
#include "platform/engine/SystemPlayerClock.h"
#include "platform/instance/InstanceChannel.h"
#include "platform/instance/OpenArguments.h"
#include "platform/qt/OpenLocalFile.h"
#include "platform/qt/QtUserDialogs.h"
#include "platform/render/FluidSongRenderer.h"
#include "platform/settings/SettingsLocation.h"
#include "platform/settings/ViewSettings.h"
#include "start/StartGate.h"
#include "ui/window/ChineseFont.h"
#include "ui/window/MainWindow.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>

using namespace merovin;

namespace {

constexpr ProgramKind Kind = MEROVIN_INSTALLED ? ProgramKind::Installed : ProgramKind::BuildFolder;

std::string currentFolder() {
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

// An installed program's own folder holds no songs: the user's home stands in for it as the
// folder the default folder falls back to.
std::string startFolder(const std::string& programFolder) {
    const auto home = processEnv("HOME");
    return Kind == ProgramKind::Installed && home && !home->empty() ? *home : programFolder;
}

// A later start shows the open window: unminimised, in front, with its open dialog, if any, in
// front of it, since that dialog is what the user has to answer first.
void bringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = &window;
    front->raise();
    front->activateWindow();
}

} // namespace

// Main: the tables are constant data and the shared values start at their first values in their
// owners; what is left is handing the command line to an open window, the version gate and the window.
int main(int argc, char** argv) {
    QApplication app(argc, argv); // takes Qt's own options out of argv
    QGuiApplication::setDesktopFileName(QStringLiteral("org.merovin.Merovin"));
    const std::string folder = programFolder();
    const std::string settingsPath = settingsFilePath(Kind, folder, processEnv, folderWritable);
    const std::vector<std::string> paths = absolutePaths({argv + 1, argv + argc}, currentFolder());
    InstanceChannel channel(instanceSocketPath(std::filesystem::path(settingsPath).parent_path().string()));
    switch (channel.handOver(paths)) {
    case InstanceChannel::HandOver::Delivered:
        return 0;
    case InstanceChannel::HandOver::NoAnswer:
        std::fprintf(stderr, "merovin: the open Merovin window did not answer\n");
        return 1;
    case InstanceChannel::HandOver::NoWindow:
        break;
    }
    installChineseFontFallback();
    QtUserDialogs dialogs;
    const std::string data = dataFolder(Kind, folder, MEROVIN_DATA_FROM_BIN);
    const i18n::Language language = readView(PrivateProfile(settingsPath)).language;
    const StartGate gate = checkDirectXVersion(EngineVersionSource());
    if (!gate.passed) {
        InterfaceLanguage gateLanguage(data);
        gateLanguage.apply(language);
        dialogs.messageBox(UserDialogs::Icon::Warning, UserDialogs::Buttons::Ok, std::string(GateMessageTitle),
                           i18n::translated(GateMessageText));
        return 0;
    }
    RealMusicSystem engine;
    FluidSongRenderer renderer;
    SystemPlayerClock clock;
    MainWindow window(WindowServices{engine, renderer, dialogs, clock, startFolder(folder), settingsPath, openLocalFile,
                                     timeOfDayRandom, data, scanCacheFile(processEnv), language});
    renderer.setSoundFonts([&window](const std::string& songPath) {
        MainForm& form = window.form();
        return soundFontStack(form.player.soundFonts(), form.bridge.standardOf(songPath));
    });
    const bool listening = channel.listen([&window](std::vector<std::string> received) {
        bringToFront(window);
        window.openPaths(std::move(received));
    });
    if (!listening)
        std::fprintf(stderr, "merovin: cannot listen for later starts; each will open a window of its own\n");
    window.load();
    if (window.unloaded())
        return 0;
    window.setDXVersion(gate.versionName);
    window.show();
    window.openPaths(paths);
    return QApplication::exec();
}
