#pragma once

#include "ui/shell/screens/ScreenSlot.h"

namespace UI {

/// Makes its button open a screen, as the bottom bar does. The button's look follows `selected`.
class BarButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UI::ScreenSlot* boundScreen MEMBER boundScreen)
    /// Off, the button never changes its look.
    Q_PROPERTY(bool selectable MEMBER Selectable)
    Q_PROPERTY(bool selected MEMBER _selected NOTIFY selectedChanged)
    /// Moves under the pressed button of the bar. It needs a `RectTransform`.
    Q_PROPERTY(QQuickItem* christmasHighlight MEMBER christmasHighlight)

public:
    static inline Engine::Event<Screen*> OnBarButtonClicked;
    /// True during a bar click, and until the first one of the process.
    static inline bool pressed = true;

    ScreenSlot* boundScreen = nullptr;
    bool Selectable = true;
    QQuickItem* christmasHighlight = nullptr;

    bool IsSelected() const { return _selected; }

signals:
    void selectedChanged();

private:
    void Created() override;

    void OnClick();
    void OnScreenShow(Screen* shown);
    void PlayArrival();
    void MoveHighlight(double x);

    bool _selected = false;
};

} // namespace UI
