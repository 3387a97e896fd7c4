#pragma once

#include "ui/meta/league/stats/StatsTab.h"

namespace UI::Meta {

/// Lists the league's leading players in the ranking that the page's "Slider" chooses. It stands on the list's content.
class Stats : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER _rowTemplate)
    /// The header's picture for each ranking.
    Q_PROPERTY(QList<QUrl> sprRelative MEMBER _sprRelative)

public:
    /// Switches to the ranking with that `SliderState` value, unless it is the one shown.
    void Render(int value);

private:
    void Created() override;

    void RenderHeader();
    void RequestLeaders();
    template <typename Reply>
    void RenderLeaders(const Reply& reply);
    /// Returns whether the row is the player's own.
    bool CreateTab(const StatsTab::Leader& leader);

    QQmlComponent* _rowTemplate = nullptr;
    QList<QUrl> _sprRelative;
    QQuickItem* _page = nullptr;
    /// None until the first request.
    std::optional<SliderState> _sliderState;
    /// Only the reply to the last request is drawn.
    quint64 _requests = 0;
};

} // namespace UI::Meta
