/*
 * Enabling hides both panels and shows the shot hint after a delay; an attempt swaps that hint for
 * the ShotDone panel, whose button activates HelperItems, looked up two named parents above this
 * object.
 */
#include "ui/match/onboarding/ShotHelper.h"

#include "engine/widgets/Button.h"
#include "ui/match/minigames/Shootminigame.h"

namespace UI::Onboarding {

void ShotHelper::Created() {
    Match::Shootminigame::OnShootAttempt.Subscribe(this, &ShotHelper::ShotAttempt);
    Find<Engine::Button>("ShotDone/Button")->OnClick.Subscribe(this, [this] {
        Engine::SetActive(Engine::Find(Engine::NamedParent(Engine::NamedParent(Item())), "HelperItems"), true);
    });
}

void ShotHelper::Enabled() {
    constexpr double kHelpDelaySeconds = 1;
    ShowShotHelp(false);
    Engine::SetActive(Find("ShotDone"), false);
    After(kHelpDelaySeconds, [this] { ShowShotHelp(true); });
}

void ShotHelper::ShotAttempt() {
    ShowShotHelp(false);
    Engine::SetActive(Find("ShotDone"), true);
}

void ShotHelper::ShowShotHelp(bool shown) {
    // The panel is optional here, whereas ShotDone is looked up with plain Find.
    if (QQuickItem* shotHelp = TryFind("WindowPanel"))
        Engine::SetActive(shotHelp, shown);
}

} // namespace UI::Onboarding
