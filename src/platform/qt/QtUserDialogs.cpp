#include "platform/qt/QtUserDialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace merovin {

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string nativeBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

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

QString qtFileFilter(const std::string& filter) {
    const QString text = fromUtf8(filter);
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return text;
    QStringList patterns;
    for (const QString& p : text.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        patterns << p.toLower() << p.toUpper();
    patterns.removeDuplicates();
    return text.left(bar) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString withDefaultExtension(const QString& path, const std::string& defaultExtension) {
    if (defaultExtension.empty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + fromUtf8(defaultExtension);
}

UserDialogs::Answer QtUserDialogs::messageBox(Icon icon, Buttons buttons, const std::string& title,
                                              const std::string& text) {
    QMessageBox box(qtIcon(icon), fromUtf8(title), fromUtf8(text), qtButtons(buttons), QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    return answerOf(box.exec());
}

std::optional<UserDialogs::OpenFilesResult> QtUserDialogs::openFiles(const std::string& title,
                                                                     const std::string& filter, const std::string&) {
    const QStringList chosen =
        QFileDialog::getOpenFileNames(QApplication::activeWindow(), fromUtf8(title), QString(), qtFileFilter(filter));
    if (chosen.isEmpty())
        return std::nullopt;
    OpenFilesResult result;
    result.folder = nativeBytes(QFileInfo(chosen.front()).absolutePath());
    for (const QString& path : chosen)
        result.names.push_back(nativeBytes(QFileInfo(path).fileName()));
    return result;
}

std::optional<std::string> QtUserDialogs::chooseFolder(const std::string& title) {
    const QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(), fromUtf8(title));
    if (folder.isEmpty())
        return std::nullopt;
    return nativeBytes(folder);
}

std::optional<std::string> QtUserDialogs::saveFile(const std::string& title, const std::string& filter,
                                                   const std::string& defaultName,
                                                   const std::string& defaultExtension) {
    const QString chosen =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), fromUtf8(title), fromUtf8(defaultName),
                                     qtFileFilter(filter), nullptr, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return std::nullopt;
    return nativeBytes(withDefaultExtension(chosen, defaultExtension));
}

} // namespace merovin
