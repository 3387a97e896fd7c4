#pragma once

#include "ui/meta/league/stats/StatsTab.h"

#include <deque>

namespace UI::Meta {

/// Lists the league's leading players in the ranking that the page's "Slider" chooses. It stands on the list's content.
/// The rows in view stand in the frame the reply arrives; those below follow a few a frame.
class Stats : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER _rowTemplate)
    /// The header's picture for each ranking.
    Q_PROPERTY(QList<QUrl> sprRelative MEMBER _sprRelative)

public:
    /// Rows made in a frame once those in view stand.
    static constexpr int kRowsPerFrame = 3;

    /// Switches to the ranking with that `SliderState` value, unless it is the one shown.
    void Render(int value);

private:
    void Created() override;
    void Enabled() override;

    void RenderHeader();
    void RequestLeaders();
    template <typename Reply>
    void RenderLeaders(const Reply& reply);
    Engine::Routine MakeRows();
    double MakeNext();
    /// Gives the row's height.
    double CreateTab(const StatsTab::Leader& leader);
    bool IsMe(const StatsTab::Leader& leader) const;

    QQmlComponent* _rowTemplate = nullptr;
    QList<QUrl> _sprRelative;
    QQuickItem* _page = nullptr;
    /// None until the first request.
    std::optional<SliderState> _sliderState;
    /// Only the reply to the last request is drawn.
    quint64 _requests = 0;
    /// The leaders whose rows are yet to be made.
    std::deque<StatsTab::Leader> _leaders;
    Engine::RoutineHandle _making;
};

} // namespace UI::Meta
