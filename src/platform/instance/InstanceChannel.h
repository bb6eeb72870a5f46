#pragma once

#include <QLocalServer>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace merovin {

// The local socket that keeps one window per user, settings folder and display: the first start
// listens on it; a later start hands its paths to that window and ends.
class InstanceChannel {
public:
    enum class HandOver {
        Delivered, // the open window holds the paths
        NoWindow,  // nothing listens: this start opens the window
        NoAnswer,  // something listens but did not take the paths in time
    };
    using Received = std::function<void(std::vector<std::string> paths)>;

    explicit InstanceChannel(QString socketPath);

    // Sends the paths (none raises the window only) and waits up to timeoutMs for the answer.
    HandOver handOver(const std::vector<std::string>& paths, int timeoutMs = 10000) const;
    // Listens for later starts, replacing a socket left behind by a window that crashed; each
    // message arrives as one call of received, from the event loop. False when it cannot listen.
    bool listen(Received received);

private:
    void accept();

    QString m_path;
    QLocalServer m_server;
    Received m_received;
};

// The socket of this user's window for the settings folder on the current display, in
// $XDG_RUNTIME_DIR (Qt's private runtime folder when that is unset).
QString instanceSocketPath(const std::string& settingsFolder);

} // namespace merovin
