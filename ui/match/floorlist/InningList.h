#pragma once

#include "engine/scene/Component.h"
#include "network/StateManager.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI::Match {

class InningInfoTab;
class LiveBonusTab;
class MatchInningTab;
class ScoreBoard;

/// Fills its column with a row for each floor of the viewed match, the last floor on top.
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
    void Created() override;

    bool IsRowPressed() const;
    Engine::Routine RenderAfterPress();
    /// Empties the list, but gives back the rows that would only be made again as they are: most pushes change one.
    QList<MatchInningTab*> DiscardChangedRows(const Proto::Match::SubscriptionMatchState& match);
    /// Takes the floor's row out of `unchanged`, or makes it. Null for a floor whose times do not parse.
    MatchInningTab* AddRow(const Network::FloorStatePtr& floor, const Network::MatchStatePtr& match,
                           QList<MatchInningTab*>& unchanged);
    void RenderLiveBonus(const Proto::Match::SubscriptionMatchState& match, const QDateTime& start);
    void CreatePeriodSeparator(int period);
    void CreatePeriodSeparator(const QString& text);
    void PutOnTop(QQuickItem* object);

    QQmlComponent* _periodSeparatorPrefab = nullptr;
    int _separateEvery = kFloorsPerPeriod;
    QString _separateTitleId;
    QList<QQuickItem*> _floorObjects;
    std::string _listedMatch;
    Engine::RoutineHandle _postponedRender;
    InningInfoTab* _iit = nullptr;
    LiveBonusTab* _liveBonus = nullptr;
    ScoreBoard* _scoreBoard = nullptr;
};

} // namespace UI::Match
