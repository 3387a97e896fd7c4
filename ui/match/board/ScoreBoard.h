#pragma once

#include "engine/scene/Component.h"
#include "network/StateManager.h"
#include "ui/match/floorlist/FloorTimes.h"
#include "ui/match/floorlist/MatchPair.h"

namespace Engine {
class Label;
}

namespace UI::Match {

class InningInfoTab;
class InningList;

/// The head of the match page: the two teams and the totals. Each edition adds its own view of the match's progress.
class ScoreBoard : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Shows or hides the best players, and makes room for them above the floor list.
    void RenderBestPlayers(bool isTrue);
    void SetActiveOnlineIndicators(bool active);

protected:
    using MatchState = Proto::Match::SubscriptionMatchState;
    using Score = Util::MatchPair<qint64>;
    using Labels = Util::MatchPair<Engine::Label*>;

    /// A floor of the shown match; without times when they do not parse.
    struct Floor {
        int number = 0;
        Score score;
        std::optional<FloorTimes> times;
    };

    static constexpr int kInsetBelowBestPlayers = 550;

    void Created() override;

    /// Every frame in which the board can be seen.
    virtual void RenderProgress(const MatchState& match) = 0;
    virtual void MakeRoomForBestPlayers(bool shown) = 0;

    /// A floor that has just ended does not count while its result is being announced.
    bool Counts(const Floor& floor) const;
    Score Totals() const;
    /// The home and the away number below `tabs`.
    Labels FindNumbers(const QString& tabs) const;
    static void Write(const Labels& labels, const Score& score);

    /// In the order of the message.
    std::vector<Floor> _floors;
    InningList* _content = nullptr;

private:
    void AfterFrame() override;

    void OnMatchLoaded();
    void OnSubScreenShown(SubScreen* subScreen);
    void RenderSign(const QString& sign, const QString& sideLabel, const Proto::Match::MatchTeam& team, bool own);
    void OnSignClick(bool home);

    Network::MatchStatePtr _match;
    Labels _online;
    Labels _totals;
    InningInfoTab* _iit = nullptr;
    bool firstTimeRender = true;
};

} // namespace UI::Match
