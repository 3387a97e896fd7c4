#pragma once

#include "platform/Journal.h"
#include "platform/device/BrowserService.h"

namespace Platform {

/// Hands links to the desktop; the sandbox only records them.
class DesktopBrowser final : public BrowserService {
public:
    explicit DesktopBrowser(bool sandboxed) : _sandboxed(sandboxed) {}

    void Open(const QString& link) override;

    [[nodiscard]] const QStringList& OpenedLinks() const { return _opened.Entries(); }

private:
    bool _sandboxed;
    Journal _opened{"Browser"};
};

} // namespace Platform
