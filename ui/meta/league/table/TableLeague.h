#pragma once

#include "engine/scene/Component.h"

#include <QColor>

namespace UI::Meta {

/// One team's row of the league table: set the fields, then `Render`. A tap opens the team's card.
class TableLeague : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor lightBcg MEMBER _lightBcg)
    Q_PROPERTY(QColor darkBcg MEMBER _darkBcg)
    Q_PROPERTY(QColor mineBcg MEMBER _mineBcg)
    /// Gold, green, orange, red and black: the glows behind a winning share, from the best to the worst.
    Q_PROPERTY(QList<QUrl> sprGlows MEMBER _sprGlows)
    Q_PROPERTY(QList<QUrl> sprTrophies MEMBER _sprTrophies)
    Q_PROPERTY(bool advancing MEMBER Advancing NOTIFY rendered)
    Q_PROPERTY(bool isMyTeam MEMBER isMyTeam NOTIFY rendered)

public:
    /// From 1.
    int Position = 0;
    QString Team;
    qint64 MP = 0;
    int W = 0;
    int L = 0;
    QString Score;
    /// The points; where the edition ranks by the share of wins, `Render` replaces them by that.
    float Win = 0;
    QString LogoUrl;
    QString Flag;
    QString TeamID;
    bool Advancing = false;
    bool isDark = false;
    bool isMyTeam = false;

    void Render();

signals:
    void rendered();

protected:
    void Created() override;
    virtual void RenderBcg();

    bool IsFirstThree() const { return Position >= 1 && Position <= 3; }

    template <class T = QQuickItem>
    T* Part(const QString& path = {}) const {
        return Engine::Find<T>(Find("HorizontalBackGround"), path);
    }

private:
    // The edition table names the one that fills the points column.
    Q_INVOKABLE void SetPointsTirn();
    Q_INVOKABLE void SetPctTalsena();
    void RenderPositionTrophy();

    QColor _lightBcg{20, 32, 41};
    QColor _darkBcg{26, 26, 26};
    QColor _mineBcg{14, 88, 37};
    QList<QUrl> _sprGlows;
    QList<QUrl> _sprTrophies;
};

} // namespace UI::Meta
