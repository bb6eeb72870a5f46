/*
 * Checks paths from Qt dialogs against the disk through their native bytes, and builds the warning
 * shown for those that name nothing there.
 */
#include "platform/qt/DialogPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace merovin {

std::string nativeBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

bool namesSomethingOnDisk(const QString& path) {
    std::error_code error;
    // symlink_status counts a dangling link as present, and the error_code overload turns a failed
    // lookup into false instead of an exception.
    return std::filesystem::exists(std::filesystem::symlink_status(nativeBytes(path), error));
}

bool canBeSavedAs(const QString& path) {
    if (namesSomethingOnDisk(path))
        return true;
    const QFileInfo info(path);
    std::error_code error;
    // A new name must have decoded without replacement characters, or the file written would get
    // other bytes than the name shown; its folder must already exist.
    return !info.fileName().contains(QChar::ReplacementCharacter) &&
           std::filesystem::is_directory(nativeBytes(info.absolutePath()), error);
}

std::string unreachableMessage(const QStringList& paths) {
    // Translated at run time under the "DialogPaths" context; %1 receives the paths, one per line.
    const QString text = QCoreApplication::translate(
                             "DialogPaths", "对话框给出的路径在磁盘上找不到：\n%1\n"
                                            "名字不是UTF-8编码的文件或目录无法经对话框选取，请添加它所在的目录。")
                             .arg(paths.join(QLatin1Char('\n')));
    return text.toStdString();
}

} // namespace merovin
