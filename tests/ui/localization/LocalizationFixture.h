#pragma once

#include "config/GameConfig.h"
#include "platform/Services.h"
#include "tests/platform/ScriptedPeer.h"
#include "tests/support/driver/Driver.h"
#include "ui/localization/LocalizationManager.h"

#include <QFile>

namespace UI {

/// A localization manager and a file server, which serves the packed files unless a test gives it others.
class LocalizationFixture : public Testing::Driver {
protected:
    static constexpr auto kNotFound = "404";
    static constexpr auto kNoAnswer = "hang";

    using Files = QHash<QString, QByteArray>;

    LocalizationFixture() { Config::GameConfig::SelectEdition(Config::GameType::Tirn); }

    void Start(const Files& files = {}, const ReplacementDictionary& replacements = {}) {
        _server.emplace([this, files](QTcpSocket& socket) { Serve(socket, files); });
        if (!lm)
            lm = Engine::Find<LocalizationManager>(Make("Item { LocalizationManager {} }"));
        lm->SetReplacements(replacements);
        lm->GetAllLanguagePacks({.LocalizationServerUrl = _server->Url()});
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
        QFile packed(":/Locale/Tirn/" + name);
        const QByteArray body =
            files.value(name, packed.open(QIODevice::ReadOnly) ? packed.readAll() : QByteArray(kNotFound));
        if (body == kNoAnswer)
            return;
        // The client is left to hang up: Qt sends a request again when the hang-up overtakes its reading.
        const QByteArray status = body == kNotFound ? "404 No" : "200 OK";
        socket.write("HTTP/1.1 " + status +
                     "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

    Platform::Services _services{{.productName = "Tirn"}};
    std::optional<Platform::ScriptedPeer> _server;
};

} // namespace UI
