/*
 * Renders a named SVG from the program's resources into a transparent pixmap of the requested
 * size, drawing it over the whole pixmap.
 */
#include "ui/window/Art.h"

#include <QPainter>
#include <QSvgRenderer>

namespace merovin {

QPixmap artPixmap(const char* name, QSize size) {
    QSvgRenderer renderer(QStringLiteral(":/art/") + QString::fromLatin1(name) + QStringLiteral(".svg"));
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace merovin
