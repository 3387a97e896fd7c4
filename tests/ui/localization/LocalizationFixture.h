#pragma once

#include "config/GameConfig.h"
#include "platform/Services.h"
#include "tests/platform/ScriptedPeer.h"
#include "tests/support/driver/Driver.h"
#include "ui/localization/LocalizationManager.h"

#include <QFile>
#include <QTimer>

namespace UI {

/// A localization manager and a file server, which serves the packed files unless a test gives it others.
class LocalizationFixture : public Testing::Driver {
protected:
    static constexpr auto kNotFound = "404";
    static constexpr auto kNoAnswer = "hang";
    /// Sends the packed file a byte at a time, each soon enough to keep a connection alive that waits for it.
    static constexpr auto kSlowAnswer = "slow";

    using Files = QHash<QString, QByteArray>;

    LocalizationFixture() { Config::GameConfig::SelectEdition(Config::GameType::Tirn); }

    void Start(const Files& files = {}, const ReplacementDictionary& replacements = {}) {
        StartServer(files);
        LoadPacks(replacements);
    }

    void StartServer(const Files& files = {}) {
        _server.emplace([this, files](QTcpSocket& socket) { Serve(socket, files); });
    }

    Config::GameConfigSettings ServerSettings() const { return {.LocalizationServerUrl = _server->Url()}; }

    void LoadPacks(const ReplacementDictionary& replacements = {}) {
        if (!lm)
            lm = Engine::Find<LocalizationManager>(Make("Item { LocalizationManager {} }"));
        lm->SetReplacements(replacements);
        lm->GetAllLanguagePacks(ServerSettings());
    }

    QQuickItem* Make(const QString& qml) {
        return Load("import Pitchhaven.Localization; import Pitchhaven.Kit\n" + qml);
    }

    void Speak(const QString& language) {
        lm->SetLanguage(language);
        lm->RenderCurrentlySetLanguage();
    }

    LocalizationManager* lm = nullptr;
    std::atomic<int> downloads = 0;

private:
    /// Waits for the request without blocking the server, which a connection that never asks would hold up.
    void Serve(QTcpSocket& socket, const Files& files) {
        QObject::connect(
            &socket, &QTcpSocket::readyRead, &socket, [this, &socket, files] { Answer(socket, files); },
            Qt::SingleShotConnection);
    }

    void Answer(QTcpSocket& socket, const Files& files) {
        const QString name = socket.readLine().split(' ').value(1).mid(1);
        ++downloads;
        QFile packedFile(":/Locale/Tirn/" + name);
        const QByteArray packed = packedFile.open(QIODevice::ReadOnly) ? packedFile.readAll() : QByteArray(kNotFound);
        const QByteArray body = files.value(name, packed);
        if (body == kNoAnswer)
            return;
        if (body == kSlowAnswer)
            return Trickle(socket, packed);
        // The client is left to hang up: Qt sends a request again when the hang-up overtakes its reading.
        const QByteArray status = body == kNotFound ? "404 No" : "200 OK";
        socket.write("HTTP/1.1 " + status +
                     "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

    static void Trickle(QTcpSocket& socket, const QByteArray& body) {
        constexpr int kByteInterval = 100;
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n");
        auto* pace = new QTimer(&socket);
        QObject::connect(pace, &QTimer::timeout, &socket, [&socket, body, sent = qsizetype{0}]() mutable {
            if (sent < body.size())
                socket.write(body.mid(sent++, 1));
        });
        pace->start(kByteInterval);
    }

    Platform::Services _services{{.productName = "Tirn"}};
    std::optional<Platform::ScriptedPeer> _server;
};

} // namespace UI
