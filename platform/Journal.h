#pragma once

#include <QStringList>

namespace Platform {

/// What a local service was asked to do: each entry goes to the log, and the latest stay readable.
class Journal {
public:
    explicit Journal(QString service) : _service(std::move(service)) {}

    void Record(const QString& entry);

    /// Oldest first.
    [[nodiscard]] const QStringList& Entries() const { return _entries; }

private:
    QString _service;
    QStringList _entries;
};

} // namespace Platform
