/*
 * Draws a score board that divides the regular floors into periods and shows each finished
 * period's score beside the running total. RenderProgress settles which status to display and
 * switches the live and final parts to suit; while live, renderMatchTimeIngame fills in the clock
 * and the period scores. Created must have run first, since it looks up the widgets they write to.
 */
#include "ui/match/board/DrovalineScoreBoard.h"

#include "engine/geometry/RectTransform.h"
#include "engine/widgets/Label.h"
#include "ui/localization/format/TextFormat.h"
#include "ui/match/floorlist/InningList.h"

#include <span>

namespace UI::Match {
namespace {

constexpr size_t kFloorsPerPeriod = InningList::kFloorsPerPeriod;
constexpr size_t kPeriods = InningList::kRegularFloors / kFloorsPerPeriod;
constexpr double kPeriodMinutes = 20;
constexpr double kCelebratingPitchY = -350;

QString MinutesLeft(const FloorTimes& period) {
    const double length = std::chrono::duration<double>(period.end - period.start).count();
    // Real time is scaled to a 20-minute period: with 150 of 600 seconds left the clock reads 05.
    // Before the start the share exceeds 1 and is capped at 20; a period without length also shows
    // 20.
    const double minutes = length > 0 ? kPeriodMinutes * SecondsUntil(period.end) / length : kPeriodMinutes;
    return Format(R"(<align="center">{0:D2}')", int(std::min(minutes, kPeriodMinutes)));
}

} // namespace

void DrovalineScoreBoard::Created() {
    TimedScoreBoard::Created();
    _scoreNumbersLive = Find("NumberTabsTotal Live");
    _backPlateLive = Find("Back Plate Live");
    _periodScores = Find<Engine::Label>("Back Plate Live/PeriodScore");
    _liveScore = FindNumbers("NumberTabsTotal Live");
}

void DrovalineScoreBoard::RenderProgress(const MatchState& match) {
    int passOn = 0;
    for (const Floor& floor : _floors) {
        if (!Counts(floor))
            passOn = floor.number;
    }
    // A finished match is still drawn as live while one of the closing regular floors is held
    // back, so the final score does not appear early.
    const bool revealingTheEnd = match.status() == Proto::Match::FINISHED && passOn >= InningList::kRegularFloors - 1;
    const auto status = revealingTheEnd ? Proto::Match::LIVE : match.status();

    ShowStatus(match, status);
    Engine::SetActive(_backPlateLive, status == Proto::Match::LIVE);
    Engine::SetActive(_scoreNumbersLive, status == Proto::Match::LIVE);
    Engine::SetActive(_scoreNumbers, status == Proto::Match::FINISHED);
    SetActiveOnlineIndicators(status != Proto::Match::FINISHED);
    Write(_liveScore, Totals());
    if (status == Proto::Match::LIVE)
        renderMatchTimeIngame(match, passOn);
}

void DrovalineScoreBoard::renderMatchTimeIngame(const MatchState& match, int passOn) {
    std::vector<Floor> floors = _floors;
    // The periods are cut out by position, so the floors must be in order of number; a copy is
    // sorted to leave the shared list as it is.
    std::ranges::stable_sort(floors, {}, &Floor::number);

    QStringList scores;
    std::optional<QString> minutes;
    // The division leaves out a period whose floors are not all there yet.
    for (size_t index = 0; index < std::min(kPeriods, floors.size() / kFloorsPerPeriod); ++index) {
        const auto period = std::span(floors).subspan(index * kFloorsPerPeriod, kFloorsPerPeriod);
        if (!period.front().times || !period.back().times)
            break;
        // The first period that has not ended supplies the clock, and it and the later ones get no
        // score.
        if (SecondsUntil(period.back().times->end) >= 0) {
            minutes = MinutesLeft({period.front().times->start, period.back().times->end});
            break;
        }
        // The period's last floor is being held back, so its score is left out and a placeholder
        // takes its place below.
        if (period.back().number == passOn)
            continue;
        Score score;
        for (const Floor& floor : period)
            score = {score.Home + floor.score.Home, score.Away + floor.score.Away};
        scores.append(Format("{0}:{1}", score.Home, score.Away));
    }
    // Fills up to the full number of periods, so the text has the same number of entries at any
    // stage.
    while (std::cmp_less(scores.size(), kPeriods))
        scores.append("-:-");

    WriteMinutes(match, minutes);
    _periodScores->SetText('(' + scores.join(',') + ')');
}

void DrovalineScoreBoard::MakeRoomForBestPlayers(bool shown) {
    TimedScoreBoard::MakeRoomForBestPlayers(shown);
    // The pitch is moved only when the players appear; hiding them leaves its position to other
    // code.
    if (shown)
        Find<Engine::RectTransform>("BcgPitch")->SetAnchoredY(kCelebratingPitchY);
}

} // namespace UI::Match
