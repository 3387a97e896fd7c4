#include "ui/localization/files/LanguageFiles.h"

#include "config/GameConfig.h"
#include "platform/net/HttpClient.h"

#include <QFile>
#include <QStringDecoder>

#include <future>
#include <map>
#include <mutex>
#include <optional>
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

std::mutex prefetchedLock;
std::map<QString, std::future<QByteArray>> prefetched;

std::optional<std::future<QByteArray>> TakePrefetched(const QString& address) {
    const std::scoped_lock lock(prefetchedLock);
    const auto found = prefetched.find(address);
    if (found == prefetched.end())
        return std::nullopt;
    std::future<QByteArray> copy = std::move(found->second);
    prefetched.erase(found);
    return copy;
}

} // namespace

QString Download(const QString& address) {
    if (std::optional<std::future<QByteArray>> copy = TakePrefetched(address))
        return Decoded(copy->get());
    return Decoded(Platform::Http().Get(address, kTimeLimit));
}

Prefetch::Prefetch(const QStringList& addresses) : _addresses(addresses) {
    const std::scoped_lock lock(prefetchedLock);
    for (const QString& address : addresses) {
        prefetched.insert_or_assign(
            address, std::async(std::launch::async, [address] { return Platform::Http().Get(address, kTimeLimit); }));
    }
}

Prefetch::~Prefetch() {
    for (const QString& address : std::as_const(_addresses)) {
        // Waits, outside the lock, for a download that is still under way.
        if (std::optional<std::future<QByteArray>> copy = TakePrefetched(address))
            copy->wait();
    }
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
