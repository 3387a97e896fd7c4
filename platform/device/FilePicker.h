#pragma once

#include <QStringList>

#include <functional>

class QObject;

namespace Platform {

class FilePicker {
public:
    enum class Permission { Denied, Granted, ShouldAsk };
    using Completion = std::function<void(const QString& path)>;

    virtual ~FilePicker() = default;

    virtual Permission RequestPermission() = 0;
    /// Opens the system's page on which the player grants the permission.
    virtual void OpenSettings() = 0;

    /// Calls `onPicked` on the main thread, unless `owner` is gone by then; the path is empty if the player cancelled.
    virtual void PickFile(const QStringList& mimeTypes, QObject* owner, Completion onPicked) = 0;
};

FilePicker& Picker();

} // namespace Platform
