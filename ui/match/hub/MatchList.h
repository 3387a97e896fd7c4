#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI::Match {

class MatchButtonRemote;

/// Fills its column with a tile for each match of the list that was delivered last for its competition.
class MatchList : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* matchButtonPrefab MEMBER matchButtonPrefab)
    Q_PROPERTY(QQmlComponent* bigTitlePrefab MEMBER bigTitlePrefab)
    Q_PROPERTY(QQmlComponent* finalsBcgPrefab MEMBER finalsBcgPrefab)
    Q_PROPERTY(UI::SubScreen* matchSubscreen MEMBER matchSubscreen)
    /// A `Competition::Type`.
    Q_PROPERTY(int competition MEMBER competition)
    /// Whether a list has arrived yet.
    Q_PROPERTY(bool loaded MEMBER _loaded NOTIFY loadedChanged)

public:
    using MatchMessage = Proto::Match::MatchMessage;
    using MatchType = Proto::Match::MatchType;

    static constexpr int MAX_SEASON_DAY = 18;

    int competition = Proto::Match::MATCH_TYPE_DEFAULT;

    Q_INVOKABLE void clear();

    /// The default type stands for the player's upcoming matches of every competition. The tiles in view stand at
    /// once; those below follow one a frame, so that no frame makes a long list.
    void RenderMatches(const std::vector<MatchMessage>& matches, MatchType type);
    /// Whether tiles of the last list are still to come.
    bool MakingTiles() const { return _making.IsRunning(); }
    /// Whether `match`, an element of `matches`, carries the call to play.
    static bool isPlayMatch(const std::vector<MatchMessage>& matches, const MatchMessage& match, MatchType type);

signals:
    void loadedChanged();

private:
    void Created() override;

    Engine::Routine MakeTiles(std::vector<MatchMessage> matches, MatchType type);
    /// Makes the tiles of one match, and gives their height.
    double MakeTile(const std::vector<MatchMessage>& matches, const MatchMessage& match, MatchType type);
    /// Follows the last tile.
    void MakeBackground(const std::vector<MatchMessage>& matches, MatchType type);
    MatchButtonRemote* CreateTile(const MatchMessage& match, bool withStage);

    QQmlComponent* matchButtonPrefab = nullptr;
    QQmlComponent* bigTitlePrefab = nullptr;
    QQmlComponent* finalsBcgPrefab = nullptr;
    SubScreen* matchSubscreen = nullptr;
    bool _loaded = false;
    Engine::RoutineHandle _making;
};

} // namespace UI::Match
