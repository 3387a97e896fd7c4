#pragma once

#include <QString>

namespace Platform {

class BrowserService {
public:
    virtual ~BrowserService() = default;

    /// Opens an http, https or mailto link. Links come from the server, so any other kind is refused with a warning.
    virtual void Open(const QString& link) = 0;
};

BrowserService& Browser();

} // namespace Platform
