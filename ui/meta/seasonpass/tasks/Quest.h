#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

/// The cell of one season pass task.
class Quest : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class State { InProgress, Claimed };

    void SetTitle(const QString& title);
    void SetBottomText(const QString& text);
    void SetReward(int questPoints);
    void SetQuestState(State state);
    virtual void SetProgress(int value, int max);
};

} // namespace UI::Meta
