#pragma once

#include "engine/scene/Component.h"
#include "network/StateManager.h"
#include "ui/shell/screens/SubScreen.h"

#include <deque>
#include <variant>

namespace UI::Match {

class InningInfoTab;
class LiveBonusTab;
class MatchInningTab;
class ScoreBoard;

/// Fills its column with a row for each floor of the viewed match, the last floor on top. The rows in view stand in
/// the frame the match arrives; those below follow a few a frame. While the list has not been filled yet, rows enough
/// for its view are made ahead, empty and put away, one a frame, so that the first match mostly fills rows in.
class InningList : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* inningPrefab MEMBER inningPrefab)
    Q_PROPERTY(UI::SubScreen* inningSubscreen MEMBER inningSubscreen)
    Q_PROPERTY(QQmlComponent* periodSeparatorPrefab MEMBER _periodSeparatorPrefab)
    Q_PROPERTY(int separateEvery MEMBER _separateEvery)
    Q_PROPERTY(QString separateTitleId MEMBER _separateTitleId)

public:
    /// Seconds after a floor's end during which its result is announced.
    static constexpr int liveTextDuration = 20;
    /// Seconds relative to a floor's end from which a row may already announce it.
    static constexpr int timeAfterTolerancy = -2;
    /// Any further floor is overtime.
    static constexpr int kRegularFloors = 9;
    static constexpr int kFloorsPerPeriod = 3;
    /// Rows made in a frame once those in view stand.
    static constexpr int kRowsPerFrame = 2;

    QQmlComponent* inningPrefab = nullptr;
    SubScreen* inningSubscreen = nullptr;

    /// The list on the page on which `sibling` stands.
    static InningList* Beside(const QQuickItem* sibling);

    void RenderInnings();
    /// `disabled`: the match is over, so the best players take the live bonus' place.
    void CheckBestPlayersRender(bool disabled);

    /// The room above the first row, under which the board and the live bonus lie.
    int TopInset() const;
    void SetTopInset(int inset);

private:
    /// What stands in the column, from the top: a floor's row or a separator's title.
    using Entry = std::variant<Network::FloorStatePtr, QString>;

    void Created() override;
    void Enabled() override;
    void FirstFrame() override;

    bool IsRowPressed() const;
    Engine::Routine RenderAfterPress();
    /// Empties the list, but gives back the rows that would only be made again as they are: most pushes change one.
    QList<MatchInningTab*> DiscardChangedRows(const Proto::Match::SubscriptionMatchState& match);
    /// Takes the floor's row out of `unchanged`, or makes it. Null for a floor whose times do not parse.
    MatchInningTab* AddRow(const Network::FloorStatePtr& floor, const Network::MatchStatePtr& match,
                           QList<MatchInningTab*>& unchanged);
    /// A row made ahead, or else a new one.
    MatchInningTab* NewRow();
    Engine::Routine MakeRowsAhead();
    /// The live bonus, the best players and whether the board may show the final score, which depend on the
    /// floors alone and so are settled before the rows stand.
    void RenderBeside(const std::vector<Network::FloorStatePtr>& floors,
                      const Proto::Match::SubscriptionMatchState& match);
    void RenderLiveBonus(const Proto::Match::SubscriptionMatchState& match, const QDateTime& start);
    std::deque<Entry> Entries(const std::vector<Network::FloorStatePtr>& floors) const;
    QString PeriodTitle(int period) const;
    /// How far down from the column's top the list can be seen.
    double ViewBottom() const;
    /// `view`: how far below the rows that stand the rows are made at once.
    Engine::Routine MakeRows(double view);
    /// Makes the next entry below those that stand, and gives its height (0 for a floor that is left out).
    double MakeNext();
    void FinishRows();
    void CreatePeriodSeparator(const QString& text);
    void PutBelowListed(QQuickItem* object);

    QQmlComponent* _periodSeparatorPrefab = nullptr;
    int _separateEvery = kFloorsPerPeriod;
    QString _separateTitleId;
    QList<QQuickItem*> _floorObjects;
    /// What is yet to be made, and the rows kept from the last listing that are not yet in their place.
    std::deque<Entry> _pending;
    QList<MatchInningTab*> _unplaced;
    /// Rows made ahead that no floor has taken yet.
    QList<MatchInningTab*> _ahead;
    Engine::RoutineHandle _makingAhead;
    Network::MatchStatePtr _pendingMatch;
    /// The newest floor, when its row opens.
    Network::FloorStatePtr _openFloor;
    Engine::RoutineHandle _making;
    std::string _listedMatch;
    /// The state last listed, and the frame in which it was.
    Network::MatchStatePtr _listedState;
    std::uint64_t _listedInFrame = 0;
    Engine::RoutineHandle _postponedRender;
    InningInfoTab* _iit = nullptr;
    LiveBonusTab* _liveBonus = nullptr;
    ScoreBoard* _scoreBoard = nullptr;
};

} // namespace UI::Match
