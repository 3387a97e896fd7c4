/*
 * Draws a match tile from `actualState`, which the owner sets before calling Render. Render maps
 * the state to a Design, and the steps after it switch sprites, labels and lights by that design
 * or by the state itself. The competition adds its skin last. The properties change silently along
 * the way; `rendered` at the end tells the template's bindings about all of them at once.
 */
#include "ui/match/hub/MatchButtonRemote.h"

#include "engine/geometry/RectTransform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "network/StateManager.h"
#include "ui/localization/LocalizedText.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/MatchUtil.h"
#include "ui/match/hub/liveTextSpriteChange.h"

namespace UI::Match {
namespace {

using Engine::Label;
using Engine::SetActive;
using State = MatchButtonRemote::State;

constexpr QColor kLightTile{61, 61, 77};
constexpr QColor kDarkTile{44, 44, 49};
constexpr QColor kLightTypeText{208, 206, 206};
constexpr QColor kDarkTypeText{57, 55, 55};

// What a state decides: the tab sprite, the light or dark shade, and whether "StateLabel" shows
// its text or the start time.
struct Design {
    const char* stateLabel;
    bool light;
    bool resultShown;
};

// NotStarted leaves the switch for the return at the end, which also serves a value outside the
// enum.
Design DesignOf(State state) {
    switch (state) {
    case State::Won:
        return {"tab-win", true, true};
    case State::Lose:
        return {"tab-lose", false, true};
    case State::Neutral:
        return {"tab-not-started", false, true};
    case State::InProgress:
        return {"tab-not-started", false, false};
    case State::NotStartedGray:
        return {"tab-neutral", true, false};
    case State::GreyedOut:
        return {"tab-neutral", true, true};
    // Play counts as a shown result because its call to play stands in the label that otherwise
    // holds the score.
    case State::Play:
        return {"tab-not-started", true, true};
    case State::NotStarted:
        break;
    }
    return {"tab-not-started", true, false};
}

struct SpritePack {
    QString skin;
    QColor textColor;
};

// Competitions without an entry here keep the template's look, and their `skin` stays empty.
const std::map<Proto::Match::MatchType, SpritePack> spritesPolygon{
    {Proto::Match::LEAGUE, {"league", kLightTypeText}},
    {Proto::Match::WORLD_CUP, {"world-cup", kLightTypeText}},
    {Proto::Match::LEAGUE_CUP, {"league-cup", kDarkTypeText}},
    {Proto::Match::SUPER_CUP, {"super-cup", kLightTypeText}},
};

} // namespace

void MatchButtonRemote::Created() {
    const auto* polygon = Find<Engine::RectTransform>("Polygon");
    // Negative, so that subtracting it in RenderCompetition adds: a pivot of 0.5 and a height of
    // 60 give -30, and the shift is +30.
    polygonHeight = -polygon->Pivot().y() * polygon->Size().height();
    // Hidden from the start, because RenderFreeSpinRibbon returns early for most states and leaves
    // the ribbon as it is.
    SetActive(Find("LiveMatchFree"), false);
}

void MatchButtonRemote::SetPolygonEnabled(bool enabled) {
    SetActive(Find("Polygon"), enabled);
}

void MatchButtonRemote::Render(Proto::Match::MatchType type) {
    if (actualState == State::Play)
        Find<Label>("StateLabel/Text")->SetText(Term("misc.play"));
    const Design design = DesignOf(actualState);
    setDesign(design.stateLabel, design.light);
    RenderTime(design.resultShown);
    RenderLights();
    RenderFreeSpinRibbon();
    RenderCompetition(type);
    emit rendered();
}

// Sets `_tileColor` without a signal; Render emits it once the whole tile is done.
void MatchButtonRemote::setDesign(const QString& tabSprite, bool light) {
    const QString shade = light ? "light" : "dark";
    _tileColor = light ? kLightTile : kDarkTile;
    SetSprite("StateLabel", tabSprite);
    for (const char* pattern : {"Pattern L", "Pattern R"})
        SetSprite(pattern, "pattern-" + shade);
    for (const char* team : {"Team home", "Enemy team"})
        SetSprite(team, "team-" + shade);
}

// "Text" and "Time" exclude each other. Within "Time", a live match swaps the clock and the hour
// for the play icon and the live image.
void MatchButtonRemote::RenderTime(bool resultShown) {
    SetActive(Find("StateLabel/Text"), resultShown);
    SetActive(Find("StateLabel/Time"), !resultShown);
    SetActive(Find("StateLabel/DownText"), actualState == State::Play);

    const bool live = actualState == State::InProgress;
    SetActive(Find("StateLabel/Time/timeIcon"), !live);
    SetActive(Find("StateLabel/Time/time"), !live);
    SetActive(Find("StateLabel/Time/playIcon"), live);
    SetActive(Find("StateLabel/Time/liveImage"), live);
    if (live)
        Find<liveTextSpriteChange>("StateLabel/Time/liveImage")->Render();
}

void MatchButtonRemote::RenderLights() {
    // A tile that calls to play keeps its lights as the template has them.
    if (actualState == State::Play)
        return;
    SetActive(winLight, actualState == State::Won);
    SetActive(looseLight, actualState == State::Lose);
    // Neutral stands for everything but a win or a loss, matches not yet played included.
    SetActive(neutralLight, actualState != State::Won && actualState != State::Lose);
}

void MatchButtonRemote::RenderFreeSpinRibbon() {
    // The offer concerns matches that are live or can still be played, so finished, greyed out and
    // merely scheduled tiles go without it.
    if (actualState != State::NotStarted && actualState != State::InProgress && actualState != State::Play)
        return;
    const auto& event = Network::StateManager::Instance().GetGameSettings().events().values().freelivespin();
    SetActive(Find("LiveMatchFree"), event.isenabled());
    Find<Label>("LiveMatchFree/Title")
        ->SetText(Term("game.homeScreen.matchesSubScreen.tmpMatchButton.liveIsFree", event.freespinvalue()));
}

void MatchButtonRemote::RenderCompetition(Proto::Match::MatchType type) {
    const auto pack = spritesPolygon.find(type);
    if (pack == spritesPolygon.end())
        return;
    _skin = pack->second.skin;
    SetSprite("WorldCupStars", "bottom-" + _skin);
    SetSprite("TypePolygon", "polygon-" + _skin);
    Find<Label>("TypePolygon/Type")->SetColor(pack->second.textColor);
    Find<LocalizedText>("TypePolygon/Type")->SetKey(MatchUtil::GetMatchTypeTermId(type));
    // With the band hidden, the type label moves by the band's offset. The shift is relative to
    // the current position, so it relies on Render running once per tile.
    if (!Engine::IsActiveSelf(Find("Polygon"))) {
        auto* rect = Find<Engine::RectTransform>("TypePolygon");
        rect->SetAnchoredY(rect->AnchoredY() - polygonHeight);
    }
}

void MatchButtonRemote::SetSprite(const QString& path, const QString& sprite) {
    // QUrl::resolved replaces what follows the last slash, so `_sprites` has to end in one:
    // "tiles/" and "team-dark" give "tiles/team-dark.svg".
    Find<Engine::Picture>(path)->SetSource(_sprites.resolved(sprite + ".svg"));
}

} // namespace UI::Match
