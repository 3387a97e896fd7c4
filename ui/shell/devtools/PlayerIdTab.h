#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Shows the id of the player who signed in last, and copies it for support when pressed.
class PlayerIdTab : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl sprCopied MEMBER _sprCopied)
    Q_PROPERTY(bool showPlayerId MEMBER _showPlayerId)

public:
    static inline const QString LOCAL_ID_PREFS_KEY = QStringLiteral("Local_id_save");

private:
    void Created() override;

    void Render();
    void AdoptSignedInId();
    void Copy();

    QUrl _sprCopied;
    QUrl _sprDefaultCopy;
    QString _userId;
    bool _showPlayerId = true;
};

} // namespace UI
