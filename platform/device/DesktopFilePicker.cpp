#include "platform/device/DesktopFilePicker.h"

namespace Platform {

void DesktopFilePicker::PickFile(const QStringList& mimeTypes, QObject* owner, Completion onPicked) {
    // There is one dialog, so an earlier request counts as cancelled.
    Answer({});

    _requests.Record(mimeTypes.join(' '));
    _owner = owner;
    _onPicked = std::move(onPicked);
    if (!_sandboxed)
        OnDialogWanted.Raise(mimeTypes);
}

void DesktopFilePicker::Answer(const QString& path) {
    const Completion onPicked = std::exchange(_onPicked, nullptr);
    if (onPicked && _owner)
        onPicked(path);
}

} // namespace Platform
