#pragma once

#include "engine/scene/Component.h"

#include <QUrl>

namespace Engine {
class Label;
class Picture;
} // namespace Engine

namespace UI::Ads {
class AdObjectLimited;
}

namespace UI::Meta {

/// Stands, with a `NoAdAnim`, on the picture inside a rewarded video's button. Beside that picture lie "Header",
/// "Counter" and "Time". The button is hidden when the server has no such placement.
class WatchAd : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UI::Meta::WatchAd::AdType adType MEMBER _adType NOTIFY adTypeChanged)
    Q_PROPERTY(QUrl sprButtonDisabled MEMBER _sprButtonDisabled)
    Q_PROPERTY(QUrl sprKnobDisabled MEMBER _sprKnobDisabled)

public:
    enum class AdType { Energy, Currency };
    Q_ENUM(AdType)

signals:
    void adTypeChanged();

private:
    void Created() override;
    void Enabled() override;

    void Init();
    void CheckState();
    void ShowAvailability(bool hasVideo);
    Engine::Routine CountDown();
    void OnClick();

    AdType _adType = AdType::Energy;
    /// Null until the button is initialised.
    Ads::AdObjectLimited* _currentAdObject = nullptr;
    Engine::RoutineHandle _countdown;

    QQuickItem* _button = nullptr;
    Engine::Picture* _image = nullptr;
    Engine::Picture* _knob = nullptr;
    Engine::Label* _counter = nullptr;
    Engine::Label* _time = nullptr;
    QList<QQuickItem*> _children;
    QUrl _sprButtonActive;
    QUrl _sprButtonDisabled;
    QUrl _sprKnobActive;
    QUrl _sprKnobDisabled;
};

} // namespace UI::Meta
