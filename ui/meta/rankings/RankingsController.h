#pragma once

#include "ui/meta/rankings/Ranking.h"
#include "ui/meta/rankings/RankingsTabController.h"

namespace Engine {
class Dropdown;
class RectTransform;
} // namespace Engine

namespace UI::Meta {

/// Its message tells the player why there is no ranking.
class CannotShowLeaderBoardException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A page of player or team rankings: the top of the chosen one and, unless it is among them, the rows around the
/// own entry.
class RankingsController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UI::Meta::RankingsTabController::RankingsType rankingsType MEMBER _rankingsType)
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER _rowTemplate)
    Q_PROPERTY(bool loading MEMBER _loading NOTIFY loadingChanged)

public:
    /// One row more is fetched than shown, for an own entry just below the list.
    static constexpr int MAX_RANKINGS = 31;
    static constexpr int REAL_RANKINGS = 30;
    /// Rows made in a frame once those in view stand.
    static constexpr int ROWS_PER_FRAME = 4;

    /// From a request until every row of its ranking stands.
    bool Loading() const { return _loading; }

    static constexpr auto TEAM_LEVEL_KEY = "game.homeScreen.rankingsSubScreen.infoTeamLevel";
    static constexpr auto TEAM_STADIUM_LEVEL = "game.homeScreen.rankingsSubScreen.infoTeamStadiumLevel";
    static constexpr auto TEAM_SEASON_POWER = "game.homeScreen.rankingsSubScreen.infoTeamSeasonPower";
    static constexpr auto PLAYER_LEVEL_KEY = "game.homeScreen.rankingsSubScreen.infoPlayerLevel";
    static constexpr auto PLAYER_MEDALS_KEY = "game.homeScreen.rankingsSubScreen.infoPlayerMedals";
    static constexpr auto PLAYER_SEASON_POWER = "game.homeScreen.rankingsSubScreen.infoPlayerSeasonPower";

signals:
    void loadingChanged();

private:
    using ArrowState = RankingsTabController::ArrowState;

    void Created() override;
    void FirstFrame() override { PrepareScreen(); }

    void PrepareScreen();
    void SetDropdownOptions();
    void NameDropdownOptions();
    void RenderDropdown();
    void OptionChanged();
    /// Throws while there are no options.
    const RankingsDropdownOption& getSelectedDropdownOption() const;

    void RenderAsync();
    Engine::Routine Load();
    Engine::Task<Ranking> StartWorker() const;
    /// Shows the ranking's neighbours, or why there is none, and gives how many of its top rows are to be shown.
    int RenderResult(const Engine::Task<Ranking>& result, Ranking& ranking);
    void SetLoading(bool loading);

    /// Makes the neighbours, and gives how many top rows are to be shown.
    int RenderTabs(const Ranking& ranking);
    QQuickItem* RenderTab(const Ranking::Entry& entry, int index, ArrowState arrows, QQuickItem* container);
    void SetNeighboorsTab(bool shown);
    bool IsOwn(const Ranking::Entry& entry) const;
    static QString ConvertPointsToString(int value, RankingUnit unit);
    static ArrowState DetermineArrowState(int i, int count, int bypass);

    RankingsType _rankingsType = RankingsType::Player;
    QQmlComponent* _rowTemplate = nullptr;
    QQuickItem* _content = nullptr;
    QQuickItem* _neighboors = nullptr;
    Engine::RectTransform* _list = nullptr;
    Engine::Dropdown* _dropdown = nullptr;
    std::vector<RankingsDropdownOption> _options;
    double _contentBottomDistance = 0;
    bool _screenPrepared = false;
    bool _loading = false;
    /// The worker's ranking was asked for before the last request.
    bool _outdated = false;
};

} // namespace UI::Meta
