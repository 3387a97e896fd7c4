/*
 * Fills the row of one friend and hands its taps on to callbacks set by the owner, with the claim
 * button hidden until a reward is set.
 */
#include "ui/meta/referrals/ReferralsTab.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/localization/format/TextFormat.h"
#include "ui/meta/referrals/GemsText.h"
#include "ui/shell/widgets/flags/SquareFlagController.h"

namespace UI::Meta {

using Engine::Label;

void ReferralsTab::Created() {
    // The callbacks are looked up at the tap, so the owner may set them after creation. The check
    // is needed because calling an empty std::function throws. OnClick comes first, since it
    // stores the viewed player whom listeners of Clicked rely on.
    Find<Engine::Button>()->OnClick.Subscribe(this, [this] {
        if (OnClick)
            OnClick();
        Clicked.Raise();
    });

    auto* claim = Find<Engine::Button>("Claim");
    Engine::SetActive(claim, false);
    claim->OnClick.Subscribe(this, [this] {
        if (OnClaim)
            OnClaim();
    });
}

void ReferralsTab::SetPosition(int position) {
    Find<Label>("Position")->SetText(Format("{0}.", position));
}

void ReferralsTab::SetRegion(const QString& countryCode) {
    Find<SquareFlagController>("SquareFlag")->Render(countryCode);
}

void ReferralsTab::SetName(const QString& name) {
    Find<Label>("Name")->SetPlainText(name);
}

void ReferralsTab::SetLevel(int level) {
    Find<Label>("Level")->SetText(QString::number(level));
}

void ReferralsTab::SetReward(int gems) {
    Engine::SetActive(Find("Claim"), true);
    Find<Label>("Claim/Text")->SetText(GemsText(gems));
}

} // namespace UI::Meta
