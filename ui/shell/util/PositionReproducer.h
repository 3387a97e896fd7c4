#pragma once

#include "engine/geometry/RectTransform.h"

namespace UI {

/// Keeps its object's anchored position, on one axis or both, at that of another rectangle.
class PositionReproducer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::RectTransform* rectTransform MEMBER _rectTransform)
    Q_PROPERTY(bool copyX MEMBER _copyX)
    Q_PROPERTY(bool copyY MEMBER _copyY)

private:
    void Created() override;
    void EveryFrame() override;

    QPointer<Engine::RectTransform> _rectTransform;
    Engine::RectTransform* _rt = nullptr;
    bool _copyX = false;
    bool _copyY = false;
};

} // namespace UI
