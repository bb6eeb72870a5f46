/*
 * Checks that the main window snaps each requested size into its allowed range and then lays out
 * its frames, table, bottom panel and logo to fit the inner area. Both tests show the window and
 * let queued events run. They then change its size or state and compare every piece against
 * geometry derived from the central widget's size.
 */
#include "WindowFixture.h"

#include <QScreen>
#include <QTest>

namespace merovin {
namespace {

using test::WindowTest;

// Pumps the event queue several times so that resize and layout events posted by an earlier step
// are handled before anything is checked.
void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The top frame is 60 high and the bottom frame 120, so the middle frame and the table get the
// inner height minus 180.
void expectLaidOut(MainWindow& window) {
    const QSize inner = window.centralWidget()->size();
    EXPECT_EQ(window.frameTop().geometry(), QRect(0, 0, inner.width(), 60));
    EXPECT_EQ(window.frameMiddle().geometry(), QRect(0, 60, inner.width(), inner.height() - 180));
    EXPECT_EQ(window.table().geometry(), QRect(0, 0, inner.width(), inner.height() - 180));
    EXPECT_EQ(window.bottom().frame->geometry(), QRect(0, inner.height() - 120, inner.width(), 120));
    // For an inner width of 700 this gives (10500 - 9600) / 2 / 15 = 30.
    EXPECT_EQ(window.logo().x(), (inner.width() * 15 - 9600) / 2 / 15);
    EXPECT_EQ(window.bottom().PlayStop->pos(), QPoint(34, 84)) << "contents keep their place";
}

TEST_F(WindowTest, ResizeSnapsToTheBoundsAndLaysOutAtEverySize) {
    auto window = makeWindow();
    window->show();
    settle();
    const QSize screen = window->screen()->size();
    const struct {
        QSize asked;
        QSize expected;
    } cases[] = {
        {{300, 200}, {648, 513}},
        {{700, 540}, {700, 540}},
        {{screen.width() + 100, screen.height() + 100}, {screen.width() - 20, screen.height() - 20}},
        {{660, 520}, {660, 520}},
        {{1000, 300}, {std::min(1000, screen.width() - 20), 513}},
    };
    for (const auto& c : cases) {
        // resize() sets the inner size, so the frame's extra size is taken off to ask for an outer
        // size of c.asked.
        window->resize(c.asked - (window->outerSize() - window->size()));
        settle();
        EXPECT_EQ(window->outerSize(), c.expected) << c.asked.width();
        expectLaidOut(*window);
    }
}

TEST_F(WindowTest, MaximisedAndRestoredWindowsAreLaidOutAgain) {
    auto window = makeWindow();
    window->show();
    settle();
    window->showMaximized();
    settle();
    expectLaidOut(*window);
    window->showNormal();
    // After showNormal, a 300 by 300 request snaps up to the same minimum as the first resize
    // case.
    window->resize(300, 300);
    settle();
    EXPECT_EQ(window->outerSize(), QSize(648, 513));
    expectLaidOut(*window);
}

} // namespace
} // namespace merovin
