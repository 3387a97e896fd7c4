/*
 * Shows one trophy cell: its name is set once on the first frame, its count whenever the profile
 * tab renders.
 */
#include "ui/meta/profile/tab/TrophySlot.h"

#include "engine/widgets/Label.h"
#include "ui/localization/LocalizedText.h"
#include "ui/localization/format/MatchUtil.h"

namespace UI::Meta {

void TrophySlot::FirstFrame() {
    if (TrophyType == UI::TrophyType::Unknown)
        return;
    auto* name = Find<LocalizedText>("TrophyName");
    name->SetKey(MatchUtil::GetMatchTypeTermId(TrophyType));
    name->SetRole(LocalizedText::Role::Active);
    name->Render();
}

void TrophySlot::RenderTrophyCount(int trophyCount) {
    // 0 shows the empty slot, 1 the trophy alone, and 2 or more the trophy with its number.
    Engine::SetActive(Find("EmptySlot"), trophyCount <= 0);
    Engine::SetActive(Find("Trophy"), trophyCount > 0);
    Engine::SetActive(Find("TrophyCount"), trophyCount > 1);
    Find<Engine::Label>("TrophyCount/Text")->SetText(QString::number(trophyCount));
}

} // namespace UI::Meta
