#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

namespace UI::Meta {

class DayButton;
class DaySwitcher;

/// Chooses a day of the strip at "Viewport/Content" by tap or drag, slides it to the middle and asks for its matches.
/// It stands on a draggable `PointerArea`.
class DayStepSwitcher : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// How far the pointer moves for one day.
    Q_PROPERTY(double dragStep MEMBER _dragStep)
    Q_PROPERTY(double stepWidth MEMBER _stepWidth)

public:
    /// Raised when the page of that competition is shown, before its matches are fetched.
    static inline Engine::Event<Proto::Match::MatchType> RenderedFromSubScreen;

    /// The chosen day's index.
    int Step() const { return _step; }
    void SetButton(int button);
    void DoRender();
    void SetStep(int step);

signals:
    /// The matches on display belong to another day from now on.
    void dayRequested();

private:
    void Created() override;
    void FirstFrame() override;

    void OnRenderedFromSubScreen(Proto::Match::MatchType type);
    std::optional<int> OpeningIndex() const;
    void OnDrag(double pointerX);
    void Choose(int button);
    Engine::Routine Slide();

    DaySwitcher* _days = nullptr;
    QList<DayButton*> _dayButtons;
    double _dragStep = 40;
    double _stepWidth = 200;
    double _startPosX = 0;
    int _step = 0;
    /// The index that the content was last slid to.
    int _lastStep = -1;
};

} // namespace UI::Meta
