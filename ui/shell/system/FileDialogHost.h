#pragma once

#include "engine/scene/Component.h"

#include <QUrl>

namespace UI {

/// Joins the platform's file picker to the window's file dialog.
class FileDialogHost : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// An empty address means that the player cancelled.
    Q_INVOKABLE void answer(const QUrl& file);

signals:
    /// `patterns` are such as "*.png *.jpg".
    void dialogWanted(const QUrl& folder, const QString& patterns);

protected:
    void Created() override;
};

} // namespace UI
