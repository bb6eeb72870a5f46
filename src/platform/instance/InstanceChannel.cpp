/*
 * Passes file paths from a second launch to the running window over a per-user local socket.
 * handOver connects, writes the encoded paths and waits for a one-byte answer. listen serves the
 * socket. accept gathers each connection's bytes until decodePaths yields paths, then answers and
 * hands the paths to the received callback from the event loop. The socket's name is derived from
 * the settings folder and the display.
 */
#include "platform/instance/InstanceChannel.h"

#include "platform/instance/InstanceMessage.h"
#include "platform/instance/InstanceName.h"

#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace merovin {

namespace {

constexpr int ConnectTimeoutMs = 1000;

} // namespace

InstanceChannel::InstanceChannel(QString socketPath) : m_path(std::move(socketPath)) {}

InstanceChannel::HandOver InstanceChannel::handOver(const std::vector<std::string>& paths, int timeoutMs) const {
    QLocalSocket socket;
    socket.connectToServer(m_path);
    // NoWindow means nothing accepted the connection within ConnectTimeoutMs.
    if (!socket.waitForConnected(ConnectTimeoutMs))
        return HandOver::NoWindow;
    const std::string message = encodePaths(paths);
    socket.write(message.data(), static_cast<qint64>(message.size()));
    // Each wait for writing or reading is bounded by timeoutMs, and a stall at either step reports
    // NoAnswer.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(timeoutMs))
            return HandOver::NoAnswer;
    }
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(timeoutMs))
            return HandOver::NoAnswer;
    }
    char answer = 0;
    // Only the exact InstanceAnswer byte counts as delivery.
    return socket.getChar(&answer) && answer == InstanceAnswer ? HandOver::Delivered : HandOver::NoAnswer;
}

bool InstanceChannel::listen(Received received) {
    m_received = std::move(received);
    // UserAccessOption limits who may connect to the current user.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] { accept(); });
    if (m_server.listen(m_path))
        return true;
    // Only reached after handOver found nobody listening: the socket file is a dead window's.
    QLocalServer::removeServer(m_path);
    return m_server.listen(m_path);
}

void InstanceChannel::accept() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        // Shared with the readyRead handler, so a message arriving in several pieces accumulates
        // per connection.
        auto bytes = std::make_shared<std::string>();
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, bytes] {
            const QByteArray arrived = socket->readAll();
            bytes->append(arrived.constData(), static_cast<std::size_t>(arrived.size()));
            auto paths = decodePaths(*bytes);
            // Until decodePaths yields paths, the gathered bytes are kept and more are awaited.
            if (!paths)
                return;
            socket->putChar(InstanceAnswer);
            socket->disconnectFromServer();
            // Adding may run for long and open message boxes: not from inside the socket's signal.
            QTimer::singleShot(0, &m_server,
                               [this, paths = std::move(*paths)]() mutable { m_received(std::move(paths)); });
        });
    }
}

QString instanceSocketPath(const std::string& settingsFolder) {
    // DISPLAY, or else WAYLAND_DISPLAY, goes into the name, so different displays get different
    // sockets.
    QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        display = qgetenv("WAYLAND_DISPLAY");
    const std::string name = instanceSocketName(settingsFolder, display.toStdString());
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1Char('/') +
           QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace merovin
