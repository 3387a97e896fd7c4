#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/scene/Component.h"

namespace UI::Popup {

/// The names from the server's settings, standing still or rolling upwards.
class CreditsPopup : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool movingAsSubtitles MEMBER MovingAsSubtitles)

public:
    bool MovingAsSubtitles = false;

private:
    void Created() override;
    void EveryFrame() override;

    /// How far from the middle the text has just left the body.
    double Reach() const;

    Engine::RectTransform* _rtText = nullptr;
    QQuickItem* _rtTextBody = nullptr;
};

} // namespace UI::Popup
