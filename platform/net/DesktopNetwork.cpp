/*
 * Runs all transfers on one network thread, where each is a child of that thread's context object.
 * A `Transfer` gathers bytes until it succeeds, fails, grows too large or runs out of time, and
 * then calls its completion. For the blocking calls the completion fills a promise on which the
 * caller waits; for `GetAsync` it posts the result to the dispatcher. Shutdown deletes the
 * children, which breaks the open promises and so wakes the waiting callers, while an unfinished
 * background transfer ends without calling back.
 */
#include "platform/net/DesktopNetwork.h"

#include "engine/Runtime.h"
#include "engine/async/Dispatcher.h"
#include "engine/async/PendingWork.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>

#include <future>

namespace Platform {
namespace {

using Completion = HttpClient::Completion;

/// Collects what a reply or a socket delivers, within limits of time and size, and reports exactly once.
class Transfer final : public QObject {
public:
    Transfer(QObject& context, std::chrono::milliseconds timeLimit, Completion onDone)
        : QObject(&context), _onDone(std::move(onDone)) {
        // With `this` as its context the timer is dropped along with the transfer, so it cannot
        // fire on a deleted object.
        QTimer::singleShot(timeLimit, this, [this] { Fail("The time limit has passed"); });
    }

    /// Takes ownership of `source`, whose destruction ends the connection.
    void ReadFrom(QIODevice* source, qsizetype maxBytes) {
        source->setParent(this);
        connect(source, &QIODevice::readyRead, this, [this, source, maxBytes] {
            // Counted after each portion, so a body of exactly `maxBytes` still passes.
            _body += source->readAll();
            if (_body.size() > maxBytes)
                Fail("The reply is too large");
        });
    }

    void Succeed() { Report({.body = _body, .error = std::nullopt}); }
    void Fail(const QString& reason) { Report({.body = {}, .error = reason}); }

private:
    void Report(const HttpResult& result) {
        // Emptying `_onDone` first is what makes the report happen once: a time limit that passes
        // after the reply finds nothing to call. Deletion is deferred because this often runs
        // inside a signal of the source, which is a child and would be destroyed in the middle of
        // it.
        if (const Completion onDone = std::exchange(_onDone, nullptr)) {
            onDone(result);
            deleteLater();
        }
    }

    Completion _onDone;
    QByteArray _body;
};

QNetworkAccessManager& AccessManager(QObject& context) {
    // Made at the first request and then shared. As a child of the context it also goes at
    // shutdown, and a later request would make a new one.
    auto* manager = context.findChild<QNetworkAccessManager*>({}, Qt::FindDirectChildrenOnly);
    return manager ? *manager : *new QNetworkAccessManager(&context);
}

void Conclude(Transfer& transfer, const QNetworkReply& reply) {
    constexpr int kSuccessClass = 2;
    // Without an HTTP status, as when no connection was made, this is 0 and the reply's error
    // decides. 204 / 100 is 2 and succeeds; 404 / 100 is 4 and fails as "HTTP status 404".
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt's own text for a bad status quotes the whole address.
    if (status != 0 && status / 100 != kSuccessClass)
        transfer.Fail(QString("HTTP status %1").arg(status));
    else if (reply.error() != QNetworkReply::NoError)
        transfer.Fail(reply.errorString());
    else
        transfer.Succeed();
}

void StartGet(QObject& context, const QUrl& url, std::chrono::milliseconds timeLimit, Completion onDone) {
    // Created before the address is checked, so that a refusal reaches the caller in the same way
    // as any other failure.
    auto* transfer = new Transfer(context, timeLimit, std::move(onDone));
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
        transfer->Fail("Not an http or https address");
        return;
    }

    // Qt follows redirects to http and https only, and never from https to http.
    QNetworkReply* reply = AccessManager(context).get(QNetworkRequest(url));
    transfer->ReadFrom(reply, HttpClient::kMaxBodyBytes);
    QObject::connect(reply, &QNetworkReply::finished, transfer, [transfer, reply] { Conclude(*transfer, *reply); });
}

void StartRead(QObject& context, const QString& host, quint16 port, std::chrono::milliseconds timeLimit,
               Completion onDone) {
    auto* transfer = new Transfer(context, timeLimit, std::move(onDone));
    auto* socket = new QTcpSocket;
    transfer->ReadFrom(socket, TcpClient::kMaxReplyBytes);
    QObject::connect(socket, &QTcpSocket::errorOccurred, transfer, [transfer, socket](auto error) {
        // The peer marks the end of its reply by closing the connection. Qt reports that as an
        // error, but here it is the normal end.
        if (error == QAbstractSocket::RemoteHostClosedError)
            transfer->Succeed();
        else
            transfer->Fail(socket->errorString());
    });
    // Comes last, so that the handlers are connected before anything can happen on the socket.
    socket->connectToHost(host, port, QIODevice::ReadOnly);
}

// Must not be called on the network thread: the wait would block the very transfer that it waits
// for.
QByteArray Await(EventThread& thread, std::function<void(QObject&, Completion)> start) {
    // Shared because a `std::function` must be copyable, and a promise is not.
    auto promise = std::make_shared<std::promise<HttpResult>>();
    auto future = promise->get_future();
    // The transfer holds the only reference, so that the promise breaks when it is destroyed unfinished.
    thread.Post([start = std::move(start), promise = std::move(promise)](QObject& context) {
        start(context, [promise](const HttpResult& result) { promise->set_value(result); });
    });

    try {
        const HttpResult result = future.get();
        if (result.error)
            throw NetworkError(result.error->toStdString());
        return result.body;
    } catch (const std::future_error&) {
        // `get` throws `std::future_error` when the promise was destroyed without a value.
        throw NetworkError("The network was shut down");
    }
}

} // namespace

DesktopNetwork::DesktopNetwork() {
    // A worker that waits for a silent peer would hold up the exit.
    Engine::Runtime::OnShutdown.Subscribe(this, [this] {
        _thread.Post([](QObject& context) {
            // The list is read afresh in each round, since every deletion changes it.
            while (!context.children().isEmpty())
                delete context.children().last();
        });
    });
}

QByteArray DesktopNetwork::Get(const QString& url, std::chrono::milliseconds timeLimit) {
    return Await(_thread, [url, timeLimit](QObject& context, Completion onDone) {
        StartGet(context, QUrl(url), timeLimit, std::move(onDone));
    });
}

void DesktopNetwork::GetAsync(const QString& url, QObject* owner, Completion onDone) {
    // Nothing reads `pending`; it lives as long as a copy of this callback does, which is until
    // the transfer has reported or been destroyed.
    const auto deliver = [onDone = Engine::Bind(owner, std::move(onDone)),
                          pending = std::make_shared<Engine::PendingWork>()](const HttpResult& result) {
        Engine::Dispatcher::Post([onDone, result] { onDone(result); });
    };
    _thread.Post([url, deliver](QObject& context) { StartGet(context, QUrl(url), kBackgroundTimeLimit, deliver); });
}

QByteArray DesktopNetwork::ReadAll(const QString& host, quint16 port, std::chrono::milliseconds timeLimit) {
    return Await(_thread, [host, port, timeLimit](QObject& context, Completion onDone) {
        StartRead(context, host, port, timeLimit, std::move(onDone));
    });
}

} // namespace Platform
