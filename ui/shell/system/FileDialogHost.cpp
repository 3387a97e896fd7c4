#include "ui/shell/system/FileDialogHost.h"

#include "platform/Services.h"

#include <QDir>
#include <QMimeDatabase>

namespace UI {

void FileDialogHost::answer(const QUrl& file) {
    Engine::Guard([&file] { Platform::Services::Current().picker.Answer(file.toLocalFile()); });
}

void FileDialogHost::Created() {
    Platform::Services::Current().picker.OnDialogWanted.Subscribe(this, [this](const QStringList& mimeTypes) {
        QStringList patterns;
        for (const QString& type : mimeTypes)
            patterns += QMimeDatabase().mimeTypeForName(type).globPatterns();
        emit dialogWanted(QUrl::fromLocalFile(QDir::homePath()), patterns.join(' '));
    });
}

} // namespace UI
