/*
 * Switches the board between the kick-off details, the running clock and the closing text. A
 * derived board passes the status to ShowStatus and, for a live match, the minutes to
 * WriteMinutes, which fills the clock that ShowStatus has made visible. Both use items found in
 * Created.
 */
#include "ui/match/board/TimedScoreBoard.h"

#include "engine/geometry/RectTransform.h"
#include "engine/widgets/Label.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/MatchUtil.h"
#include "ui/localization/format/Times.h"
#include "ui/localization/format/Util.h"
#include "ui/match/floorlist/InningList.h"

namespace UI::Match {
namespace {

using Engine::Label;

constexpr int kInsetBelowBoard = 235;
constexpr double kRestingPitchY = 315;

} // namespace

void TimedScoreBoard::Created() {
    ScoreBoard::Created();
    _scoreNumbers = Find("NumberTabsTotal");
    _timeCounter = Find("TimeCounter");
    _matchEndedText = Find("MatchEndedText");
    _gameTime = Find("GameTime");
    _minutes = Find<Label>("TimeCounter/Minutes");
}

void TimedScoreBoard::MakeRoomForBestPlayers(bool shown) {
    _content->SetTopInset(shown ? kInsetBelowBestPlayers : kInsetBelowBoard);
    // Hiding the best players returns the pitch to its resting height; showing them leaves its
    // position alone.
    if (!shown)
        Find<Engine::RectTransform>("BcgPitch")->SetAnchoredY(kRestingPitchY);
}

// The status is passed apart from the match, so a derived board can choose a view that differs
// from the message's own status.
void TimedScoreBoard::ShowStatus(const MatchState& match, Proto::Match::MatchStatus status) {
    const bool awaited = status == Proto::Match::SCHEDULED || status == Proto::Match::READY;
    Engine::SetActive(_gameTime, awaited);
    Engine::SetActive(_timeCounter, status == Proto::Match::LIVE);
    Engine::SetActive(_matchEndedText, status == Proto::Match::FINISHED);
    if (awaited)
        RenderMatchState(match);
}

// Overtime takes precedence over any minutes. Without minutes the label keeps its last text.
void TimedScoreBoard::WriteMinutes(const MatchState& match, const std::optional<QString>& minutes) {
    if (match.floors_size() > InningList::kRegularFloors)
        _minutes->SetText("OT");
    else if (minutes)
        _minutes->SetText(*minutes);
}

void TimedScoreBoard::RenderMatchState(const MatchState& match) {
    // A start that does not parse empties both labels, so no earlier day or time stays behind. The
    // time is local to the viewer: 18:30 UTC reads 20:30 at two hours ahead.
    const auto start = Times::Parse(match.matchtime());
    Find<Label>("GameTime/Day")->SetText(start ? Util::FirstLetterToUpper(Util::ToRelativeTime(*start)) : QString());
    Find<Label>("GameTime/Time")->SetText(start ? start->toLocalTime().toString("HH:mm") : QString());
    // A type unknown to this enum falls back to the default, so the term lookup gets a known
    // value.
    const auto type = Proto::Match::MatchType_IsValid(match.type()) ? match.type() : Proto::Match::MATCH_TYPE_DEFAULT;
    Find<Label>("GameTime/Type")->SetText(Term(MatchUtil::GetMatchTypeTermId(type)));
}

} // namespace UI::Match
