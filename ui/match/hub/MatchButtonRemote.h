#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

#include <QColor>
#include <QDateTime>

namespace UI::Match {

/// The look of a match tile, by its state and its competition. A tile is drawn once, when it is made.
class MatchButtonRemote : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The folder of the tile's sprites.
    Q_PROPERTY(QUrl sprites MEMBER _sprites)
    Q_PROPERTY(QQuickItem* winLight MEMBER winLight)
    Q_PROPERTY(QQuickItem* looseLight MEMBER looseLight)
    Q_PROPERTY(QQuickItem* neutralLight MEMBER neutralLight)
    Q_PROPERTY(UI::Match::MatchButtonRemote::State actualState MEMBER actualState NOTIFY rendered)
    Q_PROPERTY(QColor tileColor MEMBER _tileColor NOTIFY rendered)
    /// "league", "world-cup", "league-cup" or "super-cup"; empty for a competition without a skin.
    Q_PROPERTY(QString skin MEMBER _skin NOTIFY rendered)

public:
    enum class State { Won, Lose, Neutral, NotStarted, InProgress, NotStartedGray, GreyedOut, Play };
    Q_ENUM(State)

    State actualState = State::NotStarted;
    bool myTeamIsHome = true;
    QDateTime matchBeginning;

    void Render(Proto::Match::MatchType type);
    /// Shows or hides the band that names the match day or the stage.
    void SetPolygonEnabled(bool enabled);

signals:
    void rendered();

private:
    void Created() override;

    void setDesign(const QString& tabSprite, bool light);
    void RenderLights();
    void RenderTime(bool resultShown);
    void RenderFreeSpinRibbon();
    void RenderCompetition(Proto::Match::MatchType type);
    void SetSprite(const QString& path, const QString& sprite);

    QUrl _sprites;
    QQuickItem* winLight = nullptr;
    QQuickItem* looseLight = nullptr;
    QQuickItem* neutralLight = nullptr;
    QColor _tileColor;
    QString _skin;
    double polygonHeight = 0;
};

} // namespace UI::Match
