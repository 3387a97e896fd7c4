/*
 * Passes a link to the desktop only if it parses and its scheme is on a short list; the sandbox
 * stops after recording it.
 */
#include "platform/device/DesktopBrowser.h"

#include "engine/Log.h"

#include <QDesktopServices>
#include <QUrl>

namespace Platform {

void DesktopBrowser::Open(const QString& link) {
    const QUrl url(link);
    // `QUrl` lower-cases the scheme, so "HTTPS:" is accepted too.
    if (!url.isValid() || !QStringList{"http", "https", "mailto"}.contains(url.scheme())) {
        Engine::Log::Warning("Refused to open \"{0}\", which is no web or e-mail address", link);
        return;
    }

    _opened.Record(link);
    if (!_sandboxed && !QDesktopServices::openUrl(url))
        Engine::Log::Warning("The desktop could not open {0}", link);
}

} // namespace Platform
