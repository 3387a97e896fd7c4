#include "ui/localization/files/LanguageFiles.h"

#include "config/GameConfig.h"
#include "platform/net/HttpClient.h"

#include <QFile>
#include <QStringDecoder>

#include <stdexcept>

namespace UI::LanguageFiles {
namespace {

/// Short, because start-up waits for up to three files and a packed copy of each is at hand.
constexpr std::chrono::seconds kTimeLimit{2};

QString ResourceOf(const QString& path) {
    return ":/" + path;
}

/// Drops a byte order mark, which spreadsheets and some editors write.
QString Decoded(const QByteArray& bytes) {
    return QStringDecoder(QStringDecoder::Utf8).decode(bytes);
}

} // namespace

QString Download(const QString& address) {
    return Decoded(Platform::Http().Get(address, kTimeLimit));
}

QString PackedPath(const QString& fileName) {
    return QStringLiteral("Locale/%1/%2").arg(Config::EditionName(Config::GameConfig::Edition()), fileName);
}

bool IsPacked(const QString& path) {
    return QFile::exists(ResourceOf(path));
}

QString ReadPacked(const QString& path) {
    QFile file(ResourceOf(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The packed file " + path.toStdString() + " cannot be read.");
    return Decoded(file.readAll());
}

} // namespace UI::LanguageFiles
