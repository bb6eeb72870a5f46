#pragma once

#include "text/TextEncoding.h"

namespace merovin {

// The encoding the whole program reads titles and non-UTF-8 names in: the window's "标题编码"
// choice, merovin-scan's --title-encoding. Any thread may read it; GBK until set.
TextEncoding shownEncoding();
void setShownEncoding(TextEncoding encoding);

} // namespace merovin
