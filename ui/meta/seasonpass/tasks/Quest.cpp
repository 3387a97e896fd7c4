/*
 * Writes a task's texts, state and progress into the widgets of its cell, holding no data of its
 * own.
 */
#include "ui/meta/seasonpass/tasks/Quest.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "ui/localization/format/TextFormat.h"

namespace UI::Meta {

using Engine::Label;

void Quest::SetTitle(const QString& title) {
    Find<Label>("Title")->SetText(title);
}

void Quest::SetBottomText(const QString& text) {
    Find<Label>("Finished")->SetText(text);
}

void Quest::SetReward(int questPoints) {
    Find<Label>("Reward")->SetText(Format(R"({0}<color="white"> QP)", questPoints));
}

// Exactly one of the progress bar and the done mark is visible.
void Quest::SetQuestState(State state) {
    Engine::SetActive(Find("ProgressBar"), state == State::InProgress);
    Engine::SetActive(Find("Claimed"), state == State::Claimed);
}

void Quest::SetProgress(int value, int max) {
    // Progress beyond the goal is capped, so 7 of 5 reads 5/5 with a full bar. A goal of 0 also
    // fills the bar, which avoids dividing by zero.
    const int shown = std::min(value, max);
    Find<Label>("ProgressBar/Text")->SetText(Format("{0}/{1}", shown, max));
    Find<Engine::Picture>("ProgressBar/Fill")->SetFillAmount(max > 0 ? static_cast<double>(shown) / max : 1);
}

} // namespace UI::Meta
