#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace merovin {

// While it lives, a request to close a window (the close box) is held instead of handled: the
// program is in the middle of work that the close would tear down. replay() makes the held
// requests once the work has ended, so none is lost.
class HeldCloseRequests : public QObject {
public:
    HeldCloseRequests();
    ~HeldCloseRequests() override;
    HeldCloseRequests(const HeldCloseRequests&) = delete;
    HeldCloseRequests& operator=(const HeldCloseRequests&) = delete;

    void replay();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPointer<QWindow>> m_held;
};

} // namespace merovin
