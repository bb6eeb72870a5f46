/*
 * Saves and restores where the window stands. A saved rectangle is applied only when it overlaps
 * some screen's available area; otherwise the window opens where Qt puts it, still maximised if it
 * was.
 */
#include "ui/window/MainWindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace merovin {

namespace {

bool onAScreen(const QRect& place) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&place](const QScreen* screen) { return screen->availableGeometry().intersects(place); });
}

} // namespace

void MainWindow::showPlaced() {
    const std::optional<WindowPlacement>& placement = m_form->windowPlacement;
    if (!placement) {
        show();
        return;
    }
    const QRect place(placement->left, placement->top, placement->width, placement->height);
    if (onAScreen(place))
        setGeometry(place);
    if (placement->maximised)
        showMaximized();
    else
        show();
}

WindowPlacement MainWindow::currentPlacement() const {
    // While maximised, the normal geometry is kept, so a later restore comes back to the user's
    // size and not the screen's.
    const QRect place = isMaximized() ? normalGeometry() : geometry();
    return {place.x(), place.y(), place.width(), place.height(), isMaximized()};
}

} // namespace merovin
