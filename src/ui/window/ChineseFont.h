#pragma once

#include <QFont>

namespace merovin {

// Asks for "宋体" and falls back to the CJK fonts a Linux machine has, so Chinese text shows
// on a fresh install.
void installChineseFontFallback();

// "宋体" at the given size, as the window's controls use it.
QFont songTi(double points, bool bold = false, bool underline = false);

} // namespace merovin
