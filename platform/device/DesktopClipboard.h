#pragma once

#include "platform/device/ClipboardService.h"

namespace Platform {

/// The system's clipboard, or in the sandbox a private one.
class DesktopClipboard final : public ClipboardService {
public:
    explicit DesktopClipboard(bool sandboxed) : _sandboxed(sandboxed) {}

    [[nodiscard]] QString Text() const override;
    void SetText(const QString& text) override;

private:
    bool _sandboxed;
    QString _sandboxText;
};

} // namespace Platform
