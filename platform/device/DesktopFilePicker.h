#pragma once

#include "engine/Event.h"
#include "platform/Journal.h"
#include "platform/device/FilePicker.h"

#include <QPointer>

namespace Platform {

/// Holds a request for a file until the window's file dialog answers it. The sandbox asks for no dialog.
class DesktopFilePicker final : public FilePicker {
public:
    explicit DesktopFilePicker(bool sandboxed) : _sandboxed(sandboxed) {}

    Permission RequestPermission() override { return _permission; }
    void OpenSettings() override { _requests.Record("settings"); }
    void PickFile(const QStringList& mimeTypes, QObject* owner, Completion onPicked) override;

    [[nodiscard]] bool IsOpen() const { return static_cast<bool>(_onPicked); }
    /// Ends the open request; an empty path cancels it.
    void Answer(const QString& path);

    /// "settings", or the accepted types joined by blanks.
    [[nodiscard]] const QStringList& Requests() const { return _requests.Entries(); }
    void SimulatePermission(Permission permission) { _permission = permission; }

    Engine::Event<QStringList /*mimeTypes*/> OnDialogWanted;

private:
    bool _sandboxed;
    Permission _permission = Permission::Granted;
    Journal _requests{"File picker"};
    QPointer<QObject> _owner;
    Completion _onPicked;
};

} // namespace Platform
