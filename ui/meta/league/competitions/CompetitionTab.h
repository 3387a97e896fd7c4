#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/screens/SubScreen.h"

#include <QDateTime>

namespace Network {
struct NextMatch;
}

namespace UI::Meta {

/// Says how the own team stands in one competition, and opens its page.
class CompetitionTab : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UI::SubScreen* boundSubScreen MEMBER _boundSubScreen)

public:
    /// Runs on a worker.
    using Lookup = std::function<Network::NextMatch()>;

    static constexpr int kNotQualified = -1;

    /// Asks for the competition's page.
    static inline Engine::Event<SubScreen*> onCompetitionTabClick;

    void Render(int position);
    void RenderCupNotQualified();
    void RenderCupQualified(const QDateTime& nextMatch, bool isFirst);
    /// Opens the tab to taps, and shows the match that `work` finds; a failure leaves the label empty.
    void LoadAsyncAndDoRenderSync(Lookup work);

private:
    void Created() override;

    Engine::Routine AwaitNextMatch(Engine::Task<Network::NextMatch> lookup);
    void SetQualified(bool qualified);
    void SetLabel(const QString& text);

    SubScreen* _boundSubScreen = nullptr;
    Engine::RoutineHandle _lookup;
};

} // namespace UI::Meta
