#pragma once

#include "engine/scene/Component.h"

#include <QImage>

namespace Engine {
class Picture;
}

namespace UI {

/// The round flag of a country or region, which gives way to a team's own logo. It stands in `FlagView`.
class FlagController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Whether downloaded logos are kept for every flag of the process.
    Q_PROPERTY(bool optimizedCustomLogoLoader MEMBER _optimizedCustomLogoLoader)

public:
    static constexpr qsizetype maxLogosMemLimit = 16'777'216;

    /// `code` is a country's code or a region's name; the flag shows until the logo has arrived, and stays if none
    /// does. Asking again for the logo that is shown or on its way changes nothing.
    void Render(const QString& code, const QString& logoUrl = {});
    /// By the index in the rules' regions.
    void Render(int region, const QString& logoUrl = {});
    /// A logo that is in memory already.
    void Render(const QImage& logo, const QString& logoUrl = {});

private:
    bool BeginRender(const QString& logoUrl);
    void LoadCustomLogo(const QString& url);
    void ShowCustomLogo(const QImage& logo);

    static void Cache(const QString& url, const QByteArray& bytes);

    static inline QHash<QString, QByteArray> _customLogosOptimized;

    QString _currentCustomFlagUrl;
    bool _optimizedCustomLogoLoader = true;
};

} // namespace UI
