/*
 * Holds the values in memory as a JSON object and leaves the file to a writer thread. A setter
 * changes the object under the mutex and raises `_revision`; the writer sees that
 * `_writtenRevision` differs, writes a copy of the whole object and catches up. Getters are
 * answered from memory and do not wait for the disk. `Save` blocks until the writer has dealt with
 * the changes made before the call.
 */
#include "platform/storage/FileKeyValueStore.h"

#include "engine/Log.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

namespace Platform {
namespace {

QJsonObject ReadOrSetAside(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return {};
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        if (document.isObject())
            return document.object();
    }

    const QString asidePath = path + ".damaged";
    // `rename` does not overwrite, so an older damaged copy has to go first; only the latest one
    // is kept.
    QFile::remove(asidePath);
    file.rename(asidePath);
    Engine::Log::Warning("The stored values in {0} are damaged and were set aside as {1}", path, asidePath);
    return {};
}

void Write(const QString& path, const QJsonObject& values) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // `QSaveFile` writes to a temporary file that replaces the old one in `commit`, so a failure
    // at any step leaves the old values whole. Access is limited to the owner before any content
    // is written.
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(QJsonDocument(values).toJson()) >= 0 && file.commit();
    if (!written)
        Engine::Log::Warning("Could not write the stored values to {0}: {1}", path, file.errorString());
}

} // namespace

FileKeyValueStore::FileKeyValueStore(QString path)
    : _path(std::move(path)),
      _values(ReadOrSetAside(_path)),
      _writer([this](const std::stop_token& stop) { WriteChanges(stop); }) {}

FileKeyValueStore::~FileKeyValueStore() {
    // Runs before the members are destroyed, while the writer thread can still do the work.
    Save();
}

bool FileKeyValueStore::HasKey(const QString& key) const {
    // A stored JSON null counts as present; only a missing key reads as undefined.
    return !Get(key).isUndefined();
}

int FileKeyValueStore::GetInt(const QString& key, int fallback) const {
    // The fallback also replaces a value of another kind, such as a string or 2.5.
    return Get(key).toInt(fallback);
}

QString FileKeyValueStore::GetString(const QString& key, const QString& fallback) const {
    return Get(key).toString(fallback);
}

void FileKeyValueStore::SetInt(const QString& key, int value) {
    Set(key, value);
}

void FileKeyValueStore::SetString(const QString& key, const QString& value) {
    Set(key, value);
}

void FileKeyValueStore::DeleteKey(const QString& key) {
    // A JSON object drops the key that is given an undefined value.
    Set(key, QJsonValue::Undefined);
}

void FileKeyValueStore::Save() {
    std::unique_lock lock(_mutex);
    // `wanted` is fixed at the call, so changes made during the wait do not prolong it. A failed
    // write advances `_writtenRevision` too, so the wait ends even then, with a warning in the
    // log.
    _revisionChanged.wait(lock, [this, wanted = _revision] { return _writtenRevision >= wanted; });
}

QJsonValue FileKeyValueStore::Get(const QString& key) const {
    const std::scoped_lock lock(_mutex);
    return _values.value(key);
}

void FileKeyValueStore::Set(const QString& key, const QJsonValue& value) {
    const std::scoped_lock lock(_mutex);
    // An equal value causes no write, and neither does deleting a key that is not there.
    if (_values.value(key) == value)
        return;
    _values.insert(key, value);
    ++_revision;
    _revisionChanged.notify_all();
}

void FileKeyValueStore::WriteChanges(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // A stop request ends the waiting, but the condition still decides, so changes not yet written
    // get one more round.
    while (_revisionChanged.wait(lock, stop, [this] { return _writtenRevision != _revision; })) {
        const QJsonObject snapshot = _values;
        const quint64 revision = _revision;

        // The disk is slow, so getters and setters may go on while the copy is written.
        lock.unlock();
        Write(_path, snapshot);
        lock.lock();

        // Takes the copy's revision, not the current one. If 5 was written while a setter made it
        // 6, the two differ and the loop writes again.
        _writtenRevision = revision;
        _revisionChanged.notify_all();
    }
}

} // namespace Platform
