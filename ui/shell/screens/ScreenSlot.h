#pragma once

#include "ui/shell/screens/Screen.h"

#include <QQmlComponent>

namespace UI {

/// Where a screen of the game scene stands. A slot with a `content` makes its screen in a frame after the scene's
/// first, one slot a frame so that no frame makes more than one screen, or at once when the screen is needed before
/// that. A slot without one holds a screen that the scene built itself.
class ScreenSlot : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* content MEMBER content)
    Q_PROPERTY(UI::Screen* screen READ MadeScreen WRITE SetScreen NOTIFY screenChanged)

public:
    QQmlComponent* content = nullptr;

    /// The screen, made now if it is not yet.
    Screen* Get();
    /// The screen, or none while it is not made.
    Screen* MadeScreen() const { return _screen; }
    bool Holds(const Screen* screen) const { return screen && screen == _screen; }

    void SetScreen(Screen* screen);

signals:
    void screenChanged();

private:
    void FirstFrame() override;
    void EveryFrame() override;

    QPointer<Screen> _screen;
    std::uint64_t _madeFromFrame = 0;
    bool _making = false;

    /// Screens made in the frame of the switch that shows the first page would lengthen it.
    static constexpr std::uint64_t kFramesBeforeMaking = 1;
    static inline std::uint64_t _lastMadeInFrame = 0;
};

} // namespace UI
