#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Plays the "GG" emote on its object. The emote's `Animator` has the states "GG_Shake" and "GG_fadeoff".
class EmotePanel : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* emotePrefab MEMBER _emotePrefab)
    Q_PROPERTY(QQmlComponent* emoteSpawnParticle MEMBER _emoteSpawnParticle)

public:
    Q_INVOKABLE void GGButton() { StartRoutine(PlayEmote()); }

private:
    Engine::Routine PlayEmote();

    QQmlComponent* _emotePrefab = nullptr;
    QQmlComponent* _emoteSpawnParticle = nullptr;
};

} // namespace UI
