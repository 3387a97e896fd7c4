/*
 * Lets callers read and replace the clipboard's text without knowing which clipboard is behind it.
 */
#pragma once

#include <QString>

namespace Platform {

class ClipboardService {
public:
    virtual ~ClipboardService() = default;

    [[nodiscard]] virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
};

ClipboardService& Clipboard();

} // namespace Platform
