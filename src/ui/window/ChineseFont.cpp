/*
 * Registers fallback families for 宋体 and makes it the application's 9-point default. It also
 * builds 宋体 fonts that list the same fallbacks in their own family list.
 */
#include "ui/window/ChineseFont.h"

#include <QApplication>
#include <QStringList>

namespace merovin {

namespace {
const QString SongTi = QStringLiteral("宋体");
const QStringList Fallbacks{QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Micro Hei"),
                            QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Droid Sans Fallback")};
} // namespace

void installChineseFontFallback() {
    QFont::insertSubstitutions(SongTi, Fallbacks);
    QApplication::setFont(songTi(9));
}

QFont songTi(double points, bool bold, bool underline) {
    QFont font(SongTi);
    // Listing the fallbacks on the font itself lets it resolve a family without depending on the
    // global substitution table.
    font.setFamilies(QStringList{SongTi} + Fallbacks);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace merovin
