#pragma once

#include <QPixmap>

namespace merovin {

// One of the program's own pictures (resources/art), drawn at the given pixel size.
QPixmap artPixmap(const char* name, QSize size);

} // namespace merovin
