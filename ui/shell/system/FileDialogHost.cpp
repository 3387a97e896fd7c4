/*
 * Passes the platform picker's request on as a signal with a start folder and name patterns, and
 * gives the chosen file back to the picker as a local path.
 */
#include "ui/shell/system/FileDialogHost.h"

#include "platform/Services.h"

#include <QDir>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformtheme.h>

namespace UI {

void FileDialogHost::answer(const QUrl& file) {
    Engine::Guard([&file] { Platform::Services::Current().picker.Answer(file.toLocalFile()); });
}

bool FileDialogHost::DesktopHasDialog() {
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    // Without a platform theme there is no native dialog to ask about.
    return theme && theme->usePlatformNativeDialog(QPlatformTheme::FileDialog);
}

void FileDialogHost::Created() {
    Platform::Services::Current().picker.OnDialogWanted.Subscribe(this, [this](const QStringList& mimeTypes) {
        QStringList patterns;
        // One type can bring several patterns, as "image/jpeg" does for its different endings.
        for (const QString& type : mimeTypes)
            patterns += QMimeDatabase().mimeTypeForName(type).globPatterns();
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        // The system may name a pictures folder that does not exist, so a non-empty path is not
        // enough.
        const QString folder = !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
        emit dialogWanted(QUrl::fromLocalFile(folder), patterns.join(' '));
    });
}

} // namespace UI
