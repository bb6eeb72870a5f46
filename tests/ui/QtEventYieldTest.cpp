#include "WindowFixture.h"

#include "platform/qt/QtEventYield.h"

#include <QMetaObject>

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

} // namespace
} // namespace merovin
