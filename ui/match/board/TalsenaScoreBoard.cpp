/*
 * Writes the counted floors into columns chosen by floor number and shows either the regular or
 * the extra columns. RenderProgress relies on the base class having refreshed _floors and
 * overwrites scores on each call, while the dashes return only with another match id.
 */
#include "ui/match/board/TalsenaScoreBoard.h"

#include "engine/geometry/RectTransform.h"
#include "engine/widgets/Label.h"
#include "ui/match/floorlist/InningList.h"

namespace UI::Match {
namespace {

constexpr int kInsetBelowBoard = 100;
constexpr double kLowerEdge = -500;
constexpr double kLowerEdgeWithBestPlayers = -950;

} // namespace

void TalsenaScoreBoard::Created() {
    ScoreBoard::Created();
    for (int slot = 0; slot < kColumns; ++slot) {
        const QString name = "NumberTabs" + QString::number(slot + 1);
        _columns[slot] = {Find(name), FindNumbers(name)};
    }
}

void TalsenaScoreBoard::RenderProgress(const MatchState& match) {
    const bool anotherMatch = std::exchange(_matchInColumns, match.matchid()) != match.matchid();
    const bool regular = match.floors_size() == InningList::kRegularFloors;
    for (int slot = 0; slot < kColumns; ++slot) {
        // With exactly kRegularFloors floors the slots below that number are shown, otherwise the
        // ones from it upward; the two groups are never visible together.
        Engine::SetActive(_columns[slot].object, (slot < InningList::kRegularFloors) == regular);
        if (anotherMatch) {
            _columns[slot].score.Home->SetText("-");
            _columns[slot].score.Away->SetText("-");
        }
    }
    for (const Floor& floor : _floors) {
        // A number outside 0 to 11 has no column. A floor held back by Counts leaves its column as
        // it was, which is a dash after a change of match.
        if (floor.number >= 0 && floor.number < kColumns && Counts(floor))
            Write(_columns[floor.number].score, floor.score);
    }
}

void TalsenaScoreBoard::MakeRoomForBestPlayers(bool shown) {
    auto* rect = Find<Engine::RectTransform>();
    rect->SetOffsetMin({rect->OffsetMin().x(), shown ? kLowerEdgeWithBestPlayers : kLowerEdge});
    // Any other inset is the live bonus' own.
    if (shown || _content->TopInset() == kInsetBelowBestPlayers)
        _content->SetTopInset(shown ? kInsetBelowBestPlayers : kInsetBelowBoard);
}

} // namespace UI::Match
