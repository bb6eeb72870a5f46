#include "WindowFixture.h"

#include "platform/qt/QtEventYield.h"

#include <QCloseEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <thread>

namespace merovin {
namespace {

// The work asks the window's thread to run something and waits for it: that only ends when the
// window's thread goes on handling events while the work runs elsewhere.
TEST(QtEventYield, SlowWorkRunsAsideAfterTheWindowIsDrawnAndTheWindowKeepsHandlingEvents) {
    test::application();
    std::vector<std::string> order;
    QtEventYield yield([&] { order.push_back("drawn"); });
    const auto windowThread = std::this_thread::get_id();
    std::thread::id workThread;
    std::atomic<bool> handled{false};
    yield.runWhileDrawn([&] {
        order.push_back("work");
        workThread = std::this_thread::get_id();
        QMetaObject::invokeMethod(
            qApp, [&] { handled.store(true); }, Qt::QueuedConnection);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!handled.load() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::yield();
        }
    });
    EXPECT_EQ(order, (std::vector<std::string>{"drawn", "work"}));
    EXPECT_NE(workThread, windowThread);
    EXPECT_TRUE(handled.load());
}

// Asks the window's thread to run ask, then waits until it has run.
void onWindowThread(const std::function<void()>& ask) {
    std::atomic<bool> done{false};
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            ask();
            done.store(true);
        },
        Qt::QueuedConnection);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done.load() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::yield();
    }
}

class RecordingWindow : public QWidget {
public:
    const std::atomic<bool>* working = nullptr;
    bool closedWhileWorking = false;

protected:
    void closeEvent(QCloseEvent* event) override {
        closedWhileWorking = working->load();
        QWidget::closeEvent(event);
    }
};

// The close box pressed during the work would tear down what the work uses: it takes effect
// once the work has ended.
TEST(QtEventYield, ACloseRequestedDuringTheWorkIsMadeWhenItHasEnded) {
    test::application();
    RecordingWindow window;
    std::atomic<bool> working{false};
    window.working = &working;
    window.show();
    QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    QtEventYield yield;
    yield.runWhileDrawn([&] {
        working.store(true);
        QCoreApplication::postEvent(handle, new QCloseEvent);
        onWindowThread([] {});
        working.store(false);
    });
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.closedWhileWorking);
}

} // namespace
} // namespace merovin
