/*
 * Fills one row of the statistics from a `Leader`. `Render` writes the columns common to all
 * rankings, then shows either the medals or the single figure. `RenderBcg` gives places 1 to 3 a
 * metal background and stripes the others.
 */
#include "ui/meta/league/stats/StatsTab.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "ui/localization/format/SiNumberFormatter.h"
#include "ui/meta/profile/PlayerProfileButton.h"
#include "ui/meta/profile/PlayerProfileExtensions.h"
#include "ui/shell/widgets/flags/FlagController.h"

namespace UI::Meta {
namespace {

using Engine::Label;
using Engine::Picture;

bool IsOnThePodium(int position) {
    // The lower bound matters too: it keeps `position - 1` in `RenderBcg` from becoming negative.
    return position >= 1 && position <= 3;
}

} // namespace

void StatsTab::Render(SliderState state, const Leader& leader, bool isMe) {
    Find<Label>("HorizontalBackGround/Position")->SetText(QString::number(leader.position));
    Find<Label>("HorizontalBackGround/Level")->SetText(QString::number(leader.level));
    // Nick and team are set as plain text, so that markup characters in them appear as written.
    Find<Label>("HorizontalBackGround/Player/Text")->SetPlainText(leader.nick);
    Find<Label>("HorizontalBackGround/Team")->SetPlainText(leader.team);
    Find<FlagController>("HorizontalBackGround/Team/Flag")->Render(leader.region, leader.logoUrl);

    const bool byMedals = state == SliderState::Medals;
    Engine::SetActive(Find("HorizontalBackGround/Medals"), byMedals);
    // `relative` is not filled for the medals ranking, so the label is emptied and does not show a
    // 0.
    Find<Label>("HorizontalBackGround/Relative")
        ->SetText(byMedals ? QString() : SiNumberFormatter::ToSiFormat(leader.relative));
    if (byMedals)
        RenderMedals(leader);

    RenderBcg(leader.position);
    Engine::SetActive(Find("HorizontalBackGround/ScoreLine"), isMe);
    PlayerProfileExtensions::SafeRender(TryFind<PlayerProfileButton>("HorizontalBackGround/Player"), leader.userId);
}

void StatsTab::RenderMedals(const Leader& leader) {
    // The order matches `Leader::medals`, so one index finds both the item and its count.
    constexpr std::array kMetals{"Gold", "Silver", "Bronze"};
    for (size_t metal = 0; metal < kMetals.size(); ++metal) {
        auto* medal = Engine::Find<Picture>(Find("HorizontalBackGround/Medals"), kMetals[metal]);
        Engine::Find<Label>(medal, "Text")->SetText(QString::number(leader.medals[metal]));
        // Places 1 to 3 have a metal background already, and their medal pictures are made
        // transparent.
        if (IsOnThePodium(leader.position))
            medal->SetAlpha(0);
    }
}

void StatsTab::RenderBcg(int position) {
    constexpr QColor kBehindMetal(19, 26, 51);
    auto* background = Find<Picture>("HorizontalBackGround");
    if (IsOnThePodium(position)) {
        Find<Picture>()->SetColor(kBehindMetal);
        background->SetColor(Qt::white);
        // Place 1 takes picture 0 and place 3 picture 2; a missing picture gives an empty URL.
        background->SetSource(_sprMetalBcg.value(position - 1));
    } else {
        // Place 4 takes entry 0 and place 5 entry 1, so neighbouring rows differ if QML sets two
        // different entries.
        const int stripe = position % 2 == 0 ? 0 : 1;
        background->SetColor(_clrBcg.value(stripe).value<QColor>());
        background->SetSource(_sprBcg.value(stripe));
    }
}

} // namespace UI::Meta
