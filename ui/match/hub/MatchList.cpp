/*
 * Turns a delivered list of matches into tiles in the list's column. RenderMatches ignores lists
 * for other competitions, clears the column and makes the tiles anew: through the MakeTiles
 * routine while the column is active, in one go otherwise. Either way MakeTile handles one match:
 * it creates the tile, lets RenderStatus set the state, the labels and whether a tap counts, and
 * then has the tile draw itself from that state.
 */
#include "ui/match/hub/MatchList.h"

#include "engine/time/WallClock.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "proto/EnumNames.h"
#include "ui/kit/lists/RowsInTurn.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/MatchUtil.h"
#include "ui/localization/format/Times.h"
#include "ui/match/floorlist/FloorTimes.h"
#include "ui/match/floorlist/OwnTeam.h"
#include "ui/match/hub/MatchButton.h"
#include "ui/match/hub/MatchButtonRemote.h"
#include "ui/shell/widgets/flags/FlagController.h"

namespace UI::Match {
namespace {

using Engine::Label;
using Engine::ToQt;
using Proto::Match::MatchMessage;
using State = MatchButtonRemote::State;

bool IsFinalsStage(const MatchMessage& match) {
    return match.worldcupround() == Proto::Match::FINALS || match.worldcupround() == Proto::Match::THIRD_PLACE;
}

QString StageName(Proto::Match::WorldCupRound round) {
    // A number outside the enum reads as the default round, so that a name to look up exists.
    const auto known = Proto::Match::WorldCupRound_IsValid(round) ? round : Proto::Match::WORLD_CUP_ROUND_DEFAULT;
    return Term(ToQt(Proto::NameInCode(known)));
}

QString StageName(Proto::Match::LeagueCupRound round) {
    const auto known = Proto::Match::LeagueCupRound_IsValid(round) ? round : Proto::Match::LC_ROUND_DEFAULT;
    // The names of these rounds lose their first two characters, the "Lc" prefix, before they
    // serve as term keys.
    return Term(ToQt(Proto::NameInCode(known)).mid(QLatin1String("Lc").size()));
}

/// The match day or the stage of the cup; nothing for a type of match that has no label.
std::optional<QString> StageLabel(const MatchMessage& match) {
    const auto competition = [&] { return Term(MatchUtil::GetMatchTypeTermId(match.type())); };
    switch (match.type()) {
    case Proto::Match::LEAGUE:
        return Format("{0} {1}/{2}", Term("game.homeScreen.matchesSubScreen.tmpMatchButton.title"), match.seasonday(),
                      MatchList::MAX_SEASON_DAY);
    case Proto::Match::WORLD_CUP:
        return competition() + " / " + StageName(match.worldcupround());
    case Proto::Match::LEAGUE_CUP:
        return competition() + " / " + StageName(match.leaguecupround());
    case Proto::Match::SUPER_CUP:
        return "<align=center>" + competition();
    case Proto::Match::MATCH_TYPE_DEFAULT:
    case Proto::Match::NATIONAL_CUP:
    case Proto::Match::CHAMPIONS_CUP:
        return competition();
    default:
        Engine::Log::Info("Unknown match type {0}", Proto::NameInCode(match.type()));
        // No label makes CreateTile hide the band.
        return std::nullopt;
    }
}

// The result from the player's point of view. Automatic evaluation goes before the score, and a
// draw or a match of two other teams is neutral.
State ResultOf(const MatchMessage& match) {
    const int home = match.score().homescore();
    const int away = match.score().awayscore();
    if (match.autoevaluated())
        return State::GreyedOut;
    if (!OwnTeamIn(match) || home == away)
        return State::Neutral;
    // For the own team away at 1 : 2, both comparisons are false and therefore equal: Won.
    return (home > away) == IsOwnTeam(match.hometeam()) ? State::Won : State::Lose;
}

QString ScoreText(const Proto::Match::MatchScore& score) {
    // An unset protobuf score also reads as zeros, so it gives the dashes too.
    if (score.homescore() == 0 && score.awayscore() == 0)
        return "- : -";
    return Format("{0} : {1}", score.homescore(), score.awayscore());
}

void RenderTeam(MatchButtonRemote& tile, const QString& side, const Proto::Match::MatchTeam& team) {
    // Team names go in as plain text, unlike stage labels, which can carry markup.
    tile.Find<Label>(side + "/Text")->SetPlainText(ToQt(team.teamname()));
    tile.Find<FlagController>(side + "/Flag")->Render(ToQt(team.region()), ToQt(team.logourl()));
}

// Needs `matchBeginning` to be set, and has to run before the tile's Render, which draws from the
// `actualState` chosen here.
void RenderStatus(MatchButtonRemote& tile, const MatchMessage& match, bool callsToPlay) {
    constexpr int kDaysNamed = 7;
    const QDateTime start = tile.matchBeginning;
    const QString time = Times::ShortTime(start);
    // Starts less than seven days ahead are named by their day: on a Monday at noon, next Monday
    // 11:00 still is, while 12:00 gets the date.
    const QString day = start < Engine::WallClock::Now().addDays(kDaysNamed) ? DayName(start) : Times::DayMonth(start);
    const auto write = [&tile](const QString& label, const QString& text) {
        tile.Find<Label>("StateLabel/" + label)->SetText(text);
    };
    // A reference into the tile's button, which starts out clickable; the cases below write it
    // only where that can change.
    bool& clickable = tile.Find<MatchButton>()->clickable;

    switch (match.status()) {
    case Proto::Match::SCHEDULED:
        tile.actualState = State::NotStartedGray;
        clickable = false;
        write("Time/time", time);
        write("Time/day", day);
        break;
    case Proto::Match::READY:
        tile.actualState = callsToPlay ? State::Play : State::NotStarted;
        write("Time/time", time);
        write("Time/day", day);
        // This line is visible in the Play state alone; RenderTime hides it otherwise.
        write("DownText", Format("{0} {1} {2} {3}", Term("game.homeScreen.matchesSubScreen.tmpMatchButton.liveGame0"),
                                 day, Term("game.homeScreen.matchesSubScreen.tmpMatchButton.liveGame1"), time));
        break;
    case Proto::Match::LIVE: {
        const QString live = Term("game.homeScreen.matchesSubScreen.tmpMatchButton.live");
        Engine::Log::Warning("{0}", live);
        tile.actualState = State::InProgress;
        write("Time/time", live);
        // A live tile hides its hour label, so the start time takes the place of the day.
        write("Time/day", time);
        break;
    }
    case Proto::Match::FINISHED:
        tile.actualState = ResultOf(match);
        clickable = !match.autoevaluated();
        write("Text", ScoreText(match.score()));
        break;
    default:
        // An unknown status keeps the tile's initial state, NotStarted, and takes no taps.
        clickable = false;
    }
}

} // namespace

void MatchList::Created() {
    Network::StateManager::OnMatchesLoaded.Subscribe(this, &MatchList::RenderMatches);
}

void MatchList::clear() {
    // The routine stops first; otherwise it would go on adding tiles of the old list to the
    // emptied column.
    _making.Stop();
    Engine::DestroyChildren(Item());
}

void MatchList::RenderMatches(const std::vector<MatchMessage>& matches, MatchType type) {
    // The event brings the lists of all competitions to each MatchList, which picks out its own.
    if (type != competition)
        return;
    Engine::Log::Info("rendering matches");
    clear();
    if (Engine::IsActive(Item())) {
        RestartRoutine(_making, MakeTiles(matches, type));
    } else {
        // An inactive list runs no routine: it is made whole.
        for (const MatchMessage& match : matches)
            MakeTile(matches, match, type);
        MakeBackground(matches, type);
    }

    // Emitted for the first list alone, even an empty one. It tells that a list has arrived, not
    // that its tiles are finished.
    if (!std::exchange(_loaded, true))
        emit loadedChanged();
}

// Takes the matches by value: the copy lives in the coroutine's frame, so the references used
// below outlast each suspension, whatever becomes of the caller's list.
Engine::Routine MatchList::MakeTiles(std::vector<MatchMessage> matches, MatchType type) {
    const auto* list = Engine::FindInParents<Engine::ScrollView>(Item());
    // The tiles of matches that can be played stand at once too, for the hints that point at them.
    const auto open = [](const MatchMessage& match) {
        return match.status() == Proto::Match::READY || match.status() == Proto::Match::LIVE;
    };
    // The base of the reverse iterator lies one past the last open match, which makes its distance
    // from the start a count. With indices 1 and 3 open among six, it is 4; with none open, 0.
    const auto lastOpen = std::ranges::find_if(matches.rbegin(), matches.rend(), open).base();
    const RowsInTurn plan{.count = static_cast<int>(matches.size()),
                          .view = list && list->Viewport() ? list->Viewport()->height() : 0,
                          .spacing = Item()->property("spacing").toDouble(),
                          .atOnce = static_cast<int>(lastOpen - matches.begin())};
    co_await MakeRowsInTurn(plan,
                            [this, &matches, type](int index) { return MakeTile(matches, matches[index], type); });
    MakeBackground(matches, type);
}

void MatchList::MakeBackground(const std::vector<MatchMessage>& matches, MatchType type) {
    // The first match speaks for the whole list.
    if (type == Proto::Match::WORLD_CUP && !matches.empty() && IsFinalsStage(matches.front()))
        Engine::Instantiate(finalsBcgPrefab, Item());
}

// Gives 0 for a match that gets no tile, be it of another competition or without a readable time.
// A title above the tile counts towards the height.
double MatchList::MakeTile(const std::vector<MatchMessage>& matches, const MatchMessage& match, MatchType type) {
    const bool upcoming = type == Proto::Match::MATCH_TYPE_DEFAULT;
    if (!upcoming && match.type() != type)
        return 0;
    const auto start = Times::Parse(match.matchtime());
    if (!start) {
        Engine::Log::Warning("Match {0} is not listed: its time does not parse", match.matchid());
        return 0;
    }

    double height = 0;
    // Tests the match's own type, so finals get their big title in the upcoming list as well.
    const bool finals = match.type() == Proto::Match::WORLD_CUP && IsFinalsStage(match);
    if (finals) {
        QQuickItem* title = Engine::Instantiate(bigTitlePrefab, Item());
        Engine::Find<Label>(title, "Title")->SetText(StageName(match.worldcupround()));
        height += title->height();
    }
    // Finals have their stage in the title, and a league list goes without the band. A league
    // match among the upcoming ones keeps it, since the list's type is compared here.
    MatchButtonRemote* tile = CreateTile(match, !finals && type != Proto::Match::LEAGUE);
    tile->matchBeginning = *start;
    // In the upcoming list one ready match at most calls to play after the first entry; in a
    // competition's list, any ready match of the own team does.
    RenderStatus(*tile, match, upcoming ? isPlayMatch(matches, match, type) : OwnTeamIn(match) != nullptr);
    tile->Render(match.type());
    return height + tile->Item()->height();
}

// Finds the first ready match of the type and compares it with `match` by address, so a copy would
// not be recognised. For a competition, finished, ready, ready picks the second; live, ready picks
// none.
bool MatchList::isPlayMatch(const std::vector<MatchMessage>& matches, const MatchMessage& match, MatchType type) {
    const bool everyType = type == Proto::Match::MATCH_TYPE_DEFAULT;
    // The first upcoming match qualifies whatever its status; RenderStatus uses the answer only
    // for a ready one.
    if (everyType && &match == matches.data())
        return true;
    for (const MatchMessage& candidate : matches) {
        if (!everyType && candidate.type() != type)
            continue;
        // A live match ahead of the first ready one takes the call away from those after it.
        if (candidate.status() == Proto::Match::LIVE)
            return false;
        if (candidate.status() == Proto::Match::READY)
            return &candidate == &match;
    }
    return false;
}

// Fills in what does not depend on the status. The button gets its match and target page here,
// after its creation, which works because it reads them at the tap.
MatchButtonRemote* MatchList::CreateTile(const MatchMessage& match, bool withStage) {
    auto* tile = Engine::Instantiate<MatchButtonRemote>(matchButtonPrefab, Item());
    auto* button = tile->Find<MatchButton>();
    button->matchId = ToQt(match.matchid());
    button->boundSubScreen = matchSubscreen;
    tile->myTeamIsHome = IsOwnTeam(match.hometeam());
    RenderTeam(*tile, "Team home", match.hometeam());
    RenderTeam(*tile, "Enemy team", match.awayteam());

    const std::optional<QString> stage = withStage ? StageLabel(match) : std::nullopt;
    tile->SetPolygonEnabled(stage.has_value());
    tile->Find<Label>("Polygon/label")->SetText(stage.value_or(QString()));
    return tile;
}

} // namespace UI::Match
