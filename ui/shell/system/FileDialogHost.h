#pragma once

#include "engine/scene/Component.h"

#include <QUrl>

namespace UI {

/// Joins the platform's file picker to the window's file dialog: the desktop's own where it has one, else the game's.
class FileDialogHost : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool desktopHasDialog READ DesktopHasDialog CONSTANT)

public:
    using Component::Component;

    /// An empty address means that the player cancelled.
    Q_INVOKABLE void answer(const QUrl& file);
    static bool DesktopHasDialog();

signals:
    /// `folder` is the player's pictures, else the home folder; `patterns` are such as "*.png *.jpg".
    void dialogWanted(const QUrl& folder, const QString& patterns);

protected:
    void Created() override;
};

} // namespace UI
