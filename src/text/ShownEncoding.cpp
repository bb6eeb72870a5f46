/*
 * Keeps the program-wide encoding in one atomic, read and written with relaxed order, so it orders
 * no other memory.
 */
#include "text/ShownEncoding.h"

#include <atomic>

namespace merovin {

namespace {

std::atomic<TextEncoding> chosen{TextEncoding::Gbk};

} // namespace

TextEncoding shownEncoding() {
    return chosen.load(std::memory_order_relaxed);
}

void setShownEncoding(TextEncoding encoding) {
    chosen.store(encoding, std::memory_order_relaxed);
}

} // namespace merovin
