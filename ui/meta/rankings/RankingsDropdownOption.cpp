/*
 * Builds the text under which a ranking is offered in the dropdown: a term for its scope, then one
 * for its unit. Both are looked up on each call, so a caller that keeps the text must generate it
 * again after a change of language.
 */
#include "ui/meta/rankings/RankingsDropdownOption.h"

#include "ui/localization/LocalizationManager.h"

namespace UI::Meta {
namespace {

// A unit without a case of its own reads as points instead of failing.
const char* TermOf(RankingUnit unit) {
    switch (unit) {
    case RankingUnit::Level:
        return "misc.level";
    case RankingUnit::Medals:
        return "game.homeScreen.rankingsSubScreen.dropdown.medals";
    case RankingUnit::SeasonPower:
        return "game.homeScreen.rankingsSubScreen.dropdown.seasonPower";
    case RankingUnit::StadiumLevel:
        return "game.homeScreen.rankingsSubScreen.dropdown.stadiumLevel";
    default:
        return "misc.points";
    }
}

} // namespace

bool RankingsDropdownOption::IsWorld() const {
    return region == LocalizationManager::INTERNATIONAL_CODE3;
}

QString RankingsDropdownOption::GenerateText() const {
    const char* scope = IsWorld() ? "game.homeScreen.rankingsSubScreen.dropdown.world"
                                  : "game.homeScreen.rankingsSubScreen.dropdown.national";
    return Term(scope) + " - " + Term(TermOf(unit));
}

} // namespace UI::Meta
