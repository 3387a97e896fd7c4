#pragma once

#include "engine/scene/Component.h"
#include "ui/meta/rankings/RLsprite.h"
#include "ui/meta/rankings/RankingUnit.h"

#include <QColor>

namespace UI::Meta {

/// One row of a ranking. A tap opens the player's profile or the team's card.
class RankingsTabController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UI::Meta::RLsprite* sprGold MEMBER _sprGold)
    Q_PROPERTY(UI::Meta::RLsprite* sprSilver MEMBER _sprSilver)
    Q_PROPERTY(UI::Meta::RLsprite* sprBronze MEMBER _sprBronze)
    Q_PROPERTY(QUrl sprLevel MEMBER _sprLevel)
    Q_PROPERTY(QUrl sprMedals MEMBER _sprMedals)
    Q_PROPERTY(QUrl sprSeasonPower MEMBER _sprSeasonPower)
    Q_PROPERTY(QUrl sprStadiumLevel MEMBER _sprStadiumLevel)
    Q_PROPERTY(QColor clrLight MEMBER _clrLight)
    Q_PROPERTY(QColor clrDark MEMBER _clrDark)

public:
    enum class RankingsType { Player, Team };
    Q_ENUM(RankingsType)
    using Unit = RankingUnit;
    /// Bit 1 shows the arrow up, bit 2 the arrow down.
    enum class ArrowState { None, Top, Bottom, Both };

    /// Set these two before the id and the region.
    RankingsType TabType = RankingsType::Player;
    QString LogoUrl;

    void SetUserOrTeamId(const QString& id);
    void SetName(const QString& name);
    /// The shown rank, from 1.
    void SetPosition(qint64 rank);
    /// The same from 0.
    void SetPositionIndex(int index);
    /// After the position: the first three keep their medal background.
    void SetIsMe(bool isMe);
    /// Throws std::invalid_argument for a unit without an icon.
    void SetTabUnit(Unit unit);
    void SetPoints(const QString& text);
    void SetRegion(const QString& code);
    void SetArrowSelectorState(ArrowState state);
    /// An empty pair shows the plain background.
    void SetBcg(const RLsprite& halves);

private:
    void Created() override { SetArrowSelectorState(ArrowState::None); }

    void SetPlainBcg(const QColor& color);
    QUrl IconOf(Unit unit) const;

    RLsprite* _sprGold = nullptr;
    RLsprite* _sprSilver = nullptr;
    RLsprite* _sprBronze = nullptr;
    QUrl _sprLevel;
    QUrl _sprMedals;
    QUrl _sprSeasonPower;
    QUrl _sprStadiumLevel;
    QColor _clrLight{23, 31, 38};
    QColor _clrDark{26, 26, 26};
    qint64 _position = 0;
};

using RankingsType = RankingsTabController::RankingsType;

} // namespace UI::Meta
