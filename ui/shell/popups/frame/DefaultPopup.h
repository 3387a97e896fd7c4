#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"

#include <optional>

namespace UI::Popup {

/// The common frame of the generic popups: a title, a scrolling content and a row of buttons.
class DefaultPopup : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* buttonPrefab MEMBER _buttonPrefab)
    /// Each is negative unless `Place` has fixed it.
    Q_PROPERTY(double frameTop READ FrameTop NOTIFY placed)
    Q_PROPERTY(double frameBottom READ FrameBottom NOTIFY placed)
    Q_PROPERTY(double frameHeight READ FrameHeight NOTIFY placed)

public:
    static constexpr double kFree = -1;

    /// The edges are distances from those of the layer, and the furthest the frame reaches: its height follows the
    /// content up to them. The frame hangs from a given top, else stands on a given bottom, else keeps to the middle.
    struct Placement {
        double top = kFree;
        double bottom = kFree;
        double height = kFree;
    };

    /// A term id.
    QString title;

    void Render();
    void Place(const Placement& placement);
    void disableCloseButtons();
    Engine::Button* addButton(const QString& label);

    double FrameTop() const { return _placement.top; }
    double FrameBottom() const { return _placement.bottom; }
    double FrameHeight() const { return _placement.height; }

signals:
    void placed();

private:
    void FirstFrame() override { Render(); }

    QQmlComponent* _buttonPrefab = nullptr;
    Placement _placement;
};

} // namespace UI::Popup
