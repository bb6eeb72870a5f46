#include "fileops/ErrorText.h"

#include <cerrno>
#include <cstring>

namespace merovin {

std::string errorText(int errnoValue) {
    switch (errnoValue) {
    case EACCES:
    case EPERM:
        return "没有写入权限";
    case ENOSPC:
    case EDQUOT:
        return "磁盘空间不足";
    case ENOENT:
    case ENOTDIR:
        return "目录不存在";
    case EROFS:
        return "磁盘是只读的";
    case EISDIR:
        return "这是一个目录";
    case ENAMETOOLONG:
        return "文件名太长";
    case EIO:
        return "磁盘读写错误";
    case NotARegularFile:
        return "这不是普通文件，而是管道或设备";
    case EFBIG:
        return "文件太大";
    default:
        return std::strerror(errnoValue);
    }
}

} // namespace merovin
