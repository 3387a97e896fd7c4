#pragma once

#include "engine/scene/Component.h"

#include <QDateTime>

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace UI::Match {

class InningList;

/// The energy that each player of the two teams may collect once, when the match has begun.
class LiveBonusTab : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class TabState { Scheduled, Avable, Disabled };

    TabState tabState = TabState::Disabled;

    /// `time` is when a scheduled bonus becomes available. A bonus of 0 means the one rendered last.
    void Render(TabState state, const QDateTime& time = {}, int bonus = 0);
    void OnClick();

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    Engine::Routine CountDown();
    QString CountdownText() const;

    QDateTime _time;
    Engine::Button* _button = nullptr;
    Engine::Label* _text = nullptr;
    QPointer<InningList> _list;
    int _verticalLGtop = 0;
    int _bonus = 0;
    Engine::RoutineHandle _countdown;
};

} // namespace UI::Match
