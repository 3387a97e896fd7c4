#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/effects/scenery/ObjectList.h"

namespace UI {

/// An animated emote. Each flag names a state of the object's `Animator`, which repeats after a few seconds on show.
class AnimController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> gameObjects READ GameObjects)
    Q_PROPERTY(QQmlListProperty<QQuickItem> flareObjects READ FlareObjects)
    Q_PROPERTY(QQuickItem* sparks MEMBER _sparks)
    Q_PROPERTY(bool ggEmote MEMBER _ggEmote)
    Q_PROPERTY(bool bgEmote MEMBER _bgEmote)
    Q_PROPERTY(bool ntEmote MEMBER _ntEmote)
    Q_PROPERTY(bool cgEmote MEMBER _cgEmote)
    Q_PROPERTY(bool cardEmote MEMBER _cardEmote)
    Q_PROPERTY(bool foamHand MEMBER _foamHand)
    Q_PROPERTY(bool tirnEmote MEMBER _tirnEmote)
    Q_PROPERTY(bool flareEmote MEMBER _flareEmote)

public:
    /// With `flareEmote`, burns one of the flares ("Flare_Burn") and lets it die down ("Flare_FadeOut").
    Q_INVOKABLE void FlareEmote();
    Q_INVOKABLE void PlaySoundCard();
    Q_INVOKABLE void PlaySoundTirn();
    Q_INVOKABLE void EnableObjects() { _gameObjects.SetActive(true); }
    Q_INVOKABLE void DisableObjects() { _gameObjects.SetActive(false); }

private:
    void Created() override { WantEveryFrame(); }
    void Enabled() override { _shownSince = Engine::GameClock::Time(); }
    void EveryFrame() override;

    QQmlListProperty<QQuickItem> GameObjects() { return _gameObjects.Property(this); }
    QQmlListProperty<QQuickItem> FlareObjects() { return _flareObjects.Property(this); }
    void KeepPlaying(const QString& clip);
    Engine::Routine BurnFlare();

    ObjectList _gameObjects;
    ObjectList _flareObjects;
    QQuickItem* _sparks = nullptr;
    double _shownSince = 0;
    bool _ggEmote = false;
    bool _bgEmote = false;
    bool _ntEmote = false;
    bool _cgEmote = false;
    bool _cardEmote = false;
    bool _foamHand = false;
    bool _tirnEmote = false;
    bool _flareEmote = false;
};

} // namespace UI
