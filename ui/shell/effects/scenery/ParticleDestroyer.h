#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace UI {

/// Destroys its particle emitter once that has emitted nothing but transparent particles for ten seconds.
class ParticleDestroyer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Created() override { WantEveryFrame(); }
    void EveryFrame() override;

    std::optional<double> _alphaZeroTime;
};

} // namespace UI
