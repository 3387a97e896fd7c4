#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

/// The league's three rankings of players, by their place on the slider.
enum class SliderState { Power, Score, Medals };

/// One player's row of the league statistics.
class StatsTab : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// For even and for odd positions.
    Q_PROPERTY(QVariantList clrBcg MEMBER _clrBcg)
    Q_PROPERTY(QList<QUrl> sprBcg MEMBER _sprBcg)
    Q_PROPERTY(QList<QUrl> sprMetalBcg MEMBER _sprMetalBcg)

public:
    struct Leader {
        int position = 0;
        int level = 0;
        QString userId;
        QString nick;
        QString team;
        QString region;
        QString logoUrl;
        /// The power or the score.
        int relative = 0;
        /// Gold, silver and bronze.
        std::array<int, 3> medals{};
    };

    void Render(SliderState state, const Leader& leader, bool isMe);

private:
    void RenderMedals(const Leader& leader);
    void RenderBcg(int position);

    QVariantList _clrBcg{QColor(Qt::white), QColor(Qt::white)};
    QList<QUrl> _sprBcg;
    QList<QUrl> _sprMetalBcg;
};

} // namespace UI::Meta
