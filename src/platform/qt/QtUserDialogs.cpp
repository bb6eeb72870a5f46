/*
 * Shows the program's dialogs through Qt. Each method turns UTF-8 text into QString, opens a modal
 * dialog over the active window and returns paths as native bytes. A chosen path that names
 * nothing on disk is reported through sayUnreachable and left out of the result. m_lastFolders
 * keeps one folder per DialogKind: startFolder reads it before a dialog opens, remember updates it
 * only after a usable answer, and lastFolders and setLastFolders let the owner keep it between
 * runs.
 */
#include "platform/qt/QtUserDialogs.h"

#include "platform/qt/DialogPaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace merovin {

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Icon::None, and any value not listed, gives a box without an icon.
QMessageBox::Icon qtIcon(UserDialogs::Icon icon) {
    switch (icon) {
    case UserDialogs::Icon::Information:
        return QMessageBox::Information;
    case UserDialogs::Icon::Warning:
        return QMessageBox::Warning;
    case UserDialogs::Icon::Critical:
        return QMessageBox::Critical;
    case UserDialogs::Icon::Question:
        return QMessageBox::Question;
    case UserDialogs::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Buttons::Ok, and any value not listed, gives a lone Ok button.
QMessageBox::StandardButtons qtButtons(UserDialogs::Buttons buttons) {
    switch (buttons) {
    case UserDialogs::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case UserDialogs::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case UserDialogs::Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// Any other button, Ok included, maps to Answer::Ok.
UserDialogs::Answer answerOf(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return UserDialogs::Answer::Yes;
    case QMessageBox::No:
        return UserDialogs::Answer::No;
    case QMessageBox::Cancel:
        return UserDialogs::Answer::Cancel;
    default:
        return UserDialogs::Answer::Ok;
    }
}

} // namespace

// Example: "Songs|*.mid;*.MIDI" becomes "Songs (*.mid *.MID *.midi *.MIDI)"; text without a bar is
// returned unchanged, and empty entries between semicolons are skipped.
QString qtFileFilter(const std::string& filter) {
    const QString text = fromUtf8(filter);
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return text;
    QStringList patterns;
    for (const QString& p : text.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        patterns << p.toLower() << p.toUpper();
    // A pattern without letters, such as "*", yields the same text twice; only the first copy
    // stays.
    patterns.removeDuplicates();
    return text.left(bar) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString withDefaultExtension(const QString& path, const std::string& defaultExtension) {
    // Example: "song" with "wav" becomes "song.wav", while "song.mid" is kept because any suffix
    // counts; an empty defaultExtension changes nothing.
    if (defaultExtension.empty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + fromUtf8(defaultExtension);
}

UserDialogs::Answer QtUserDialogs::messageBox(Icon icon, Buttons buttons, const std::string& title,
                                              const std::string& text) {
    QMessageBox box(qtIcon(icon), fromUtf8(title), fromUtf8(text), qtButtons(buttons), QApplication::activeWindow());
    // Plain text, so a file name holding "<" or "&" is shown as written instead of being read as
    // markup.
    box.setTextFormat(Qt::PlainText);
    return answerOf(box.exec());
}

std::optional<UserDialogs::OpenFilesResult> QtUserDialogs::openFiles(const std::string& title,
                                                                     const std::string& filter, const std::string&) {
    const QStringList chosen = QFileDialog::getOpenFileNames(QApplication::activeWindow(), fromUtf8(title),
                                                             startFolder(DialogKind::OpenFiles), qtFileFilter(filter));
    OpenFilesResult result;
    QStringList unreachable;
    for (const QString& path : chosen) {
        // Each path is checked on its own: the reachable ones are still returned, beside one
        // warning that lists the rest.
        if (namesSomethingOnDisk(path))
            result.paths.push_back(nativeBytes(path));
        else
            unreachable << path;
    }
    if (!unreachable.isEmpty())
        sayUnreachable(unreachable);
    // nullopt covers both a cancelled dialog and a choice in which no path was reachable.
    if (result.paths.empty())
        return std::nullopt;
    // The first path's folder is remembered, decoded back from its native bytes.
    remember(DialogKind::OpenFiles,
             QFileInfo(QFile::decodeName(QByteArray::fromStdString(result.paths.front()))).absolutePath());
    return result;
}

std::optional<std::string> QtUserDialogs::chooseFolder(const std::string& title) {
    const QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(), fromUtf8(title),
                                                             startFolder(DialogKind::ChooseFolder));
    // Qt returns an empty string when the user cancels.
    if (folder.isEmpty())
        return std::nullopt;
    if (!namesSomethingOnDisk(folder)) {
        sayUnreachable({folder});
        return std::nullopt;
    }
    // The chosen folder itself is remembered, not its parent.
    remember(DialogKind::ChooseFolder, folder);
    return nativeBytes(folder);
}

std::optional<std::string> QtUserDialogs::saveFile(const std::string& title, const std::string& filter,
                                                   const std::string& defaultName,
                                                   const std::string& defaultExtension) {
    // The last save folder joined with the default name, so the dialog opens there with that name
    // filled in.
    const QString start = QDir(startFolder(DialogKind::SaveFile)).filePath(fromUtf8(defaultName));
    const QString chosen =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), fromUtf8(title), start, qtFileFilter(filter),
                                     nullptr, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return std::nullopt;
    // The extension is added after the dialog closes, so a name such as "song.wav" is never shown
    // in the dialog and is not confirmed even if that file exists.
    const QString path = withDefaultExtension(chosen, defaultExtension);
    // Checked after the extension is added, so the test covers the name that will actually be
    // written.
    if (!canBeSavedAs(path)) {
        sayUnreachable({path});
        return std::nullopt;
    }
    remember(DialogKind::SaveFile, QFileInfo(path).absolutePath());
    return nativeBytes(path);
}

std::optional<std::size_t> QtUserDialogs::chooseItem(const std::string& title, const std::string& label,
                                                     const std::vector<std::string>& items, std::size_t current) {
    QStringList texts;
    for (const std::string& item : items)
        texts << fromUtf8(item);
    bool ok = false;
    const QString chosen = QInputDialog::getItem(QApplication::activeWindow(), fromUtf8(title), fromUtf8(label), texts,
                                                 static_cast<int>(current), false, &ok);
    // The index is found by text, so when two items have the same text the first one is returned.
    const qsizetype index = texts.indexOf(chosen);
    // ok is false when the user cancels.
    if (!ok || index < 0)
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

QString QtUserDialogs::startFolder(DialogKind kind) const {
    // A kind never used, or a folder that has since gone, falls back to the home folder.
    const QString folder = QFile::decodeName(QByteArray::fromStdString(m_lastFolders[static_cast<std::size_t>(kind)]));
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

// Stored as native bytes, so lastFolders hands back plain strings.
void QtUserDialogs::remember(DialogKind kind, const QString& folder) {
    m_lastFolders[static_cast<std::size_t>(kind)] = nativeBytes(folder);
}

void QtUserDialogs::sayUnreachable(const QStringList& paths) {
    messageBox(Icon::Warning, Buttons::Ok, "Merovin", unreachableMessage(paths));
}

} // namespace merovin
