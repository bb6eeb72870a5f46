#include "cache/CacheLocation.h"
#include "platform/engine/RealMusicEngine.h"
#include "platform/engine/SystemPlayerClock.h"
#include "platform/qt/OpenLocalFile.h"
#include "platform/qt/QtUserDialogs.h"
#include "platform/settings/SettingsLocation.h"
#include "start/StartGate.h"
#include "ui/window/ChineseFont.h"
#include "ui/window/MainWindow.h"
#include "ui/window/QtChineseTexts.h"

#include <QApplication>

using namespace merovin;

// Main: the tables are constant data and the shared values start at their first values in their
// owners; what is left is the version gate and the window.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installChineseFontFallback();
    installQtChineseTexts(app);
    QtUserDialogs dialogs;
    const StartGate gate = checkDirectXVersion(EngineVersionSource());
    if (!gate.passed) {
        dialogs.messageBox(UserDialogs::Icon::Warning, UserDialogs::Buttons::Ok, std::string(GateMessageTitle),
                           std::string(GateMessageText));
        return 0;
    }
    RealMusicSystem engine;
    SystemPlayerClock clock;
    const std::string folder = programFolder();
    MainWindow window(WindowServices{engine, dialogs, clock, folder,
                                     settingsFilePath(folder, processEnv, folderWritable), openLocalFile,
                                     timeOfDayRandom, scanCacheFile(processEnv)});
    window.load();
    if (window.unloaded())
        return 0;
    window.setDXVersion(gate.versionName);
    window.show();
    return QApplication::exec();
}
