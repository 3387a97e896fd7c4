/*
 * Reads and writes the system's clipboard or, in the sandbox, a string member, which leaves the
 * user's own clipboard untouched.
 */
#include "platform/device/DesktopClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Platform {

QString DesktopClipboard::Text() const {
    return _sandboxed ? _sandboxText : QGuiApplication::clipboard()->text();
}

void DesktopClipboard::SetText(const QString& text) {
    if (_sandboxed)
        _sandboxText = text;
    else
        QGuiApplication::clipboard()->setText(text);
}

} // namespace Platform
