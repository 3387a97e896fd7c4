#pragma once

#include "engine/widgets/Label.h"
#include "ui/meta/seasonpass/tasks/Quest.h"

namespace UI::Meta {

/// The ice-hockey cell, whose done mark keeps showing the progress.
class QuestDrovaline : public UI::Meta::Quest {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetProgress(int value, int max) override {
        Quest::SetProgress(value, max);
        Find<Engine::Label>("Claimed/ClaimedProgressBar/Text")
            ->SetText(Find<Engine::Label>("ProgressBar/Text")->Text());
    }
};

} // namespace UI::Meta
