#pragma once

#include "platform/EventThread.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <future>

namespace Platform {

/// A loopback server on a thread of its own, which runs `script` on each connection.
class ScriptedPeer {
public:
    using Script = std::function<void(QTcpSocket&)>;

    explicit ScriptedPeer(const Script& script) {
        std::promise<quint16> port;
        _thread.Post([&port, script](QObject& context) {
            auto* server = new QTcpServer(&context);
            QObject::connect(server, &QTcpServer::newConnection,
                             [server, script] { script(*server->nextPendingConnection()); });
            server->listen(QHostAddress::LocalHost);
            port.set_value(server->serverPort());
        });
        _port = port.get_future().get();
    }

    /// A script that sends `bytes` and hangs up.
    static Script Sends(const QByteArray& bytes) {
        return [bytes](QTcpSocket& socket) {
            socket.write(bytes);
            socket.disconnectFromHost();
        };
    }

    /// A script that answers an HTTP request with "HTTP/1.1 " and `response`, and tells `onRequest` its target.
    static Script Answers(const QByteArray& response, const std::function<void(QByteArray)>& onRequest = {}) {
        return [=](QTcpSocket& socket) {
            const auto answer = [=, &socket] {
                if (onRequest)
                    onRequest(socket.readLine().split(' ').value(1));
                Sends("HTTP/1.1 " + response)(socket);
            };
            QObject::connect(&socket, &QTcpSocket::readyRead, &socket, answer, Qt::SingleShotConnection);
        };
    }

    quint16 Port() const { return _port; }
    QString Url(const QString& path = "/") const { return QString("http://127.0.0.1:%1").arg(_port) + path; }

private:
    EventThread _thread{"Peer"};
    quint16 _port = 0;
};

} // namespace Platform
