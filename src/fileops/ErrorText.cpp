/*
 * Turns errno values into short messages in the user's language, with related codes sharing one
 * message, and falls back to the C library's strerror for any other value.
 */
#include "fileops/ErrorText.h"

#include "i18n/Translate.h"

#include <cerrno>
#include <cstring>

namespace merovin {

std::string errorText(int errnoValue) {
    switch (errnoValue) {
    case EACCES:
    case EPERM:
        // Both permission codes share one message.
        return i18n::translated(i18n::text("fileops", "没有写入权限"));
    case ENOSPC:
    case EDQUOT:
        return i18n::translated(i18n::text("fileops", "磁盘空间不足"));
    case ENOENT:
    case ENOTDIR:
        return i18n::translated(i18n::text("fileops", "目录不存在"));
    case EROFS:
        return i18n::translated(i18n::text("fileops", "磁盘是只读的"));
    case EISDIR:
        return i18n::translated(i18n::text("fileops", "这是一个目录"));
    case ENAMETOOLONG:
        return i18n::translated(i18n::text("fileops", "文件名太长"));
    case EIO:
        return i18n::translated(i18n::text("fileops", "磁盘读写错误"));
    // NotARegularFile, reached through the ReadRegularFile header, gets its own message for pipes
    // and devices.
    case NotARegularFile:
        return i18n::translated(i18n::text("fileops", "这不是普通文件，而是管道或设备"));
    case EFBIG:
        return i18n::translated(i18n::text("fileops", "文件太大"));
    default:
        // This fallback text comes from strerror and is not passed through the translation
        // catalog.
        return std::strerror(errnoValue);
    }
}

} // namespace merovin
