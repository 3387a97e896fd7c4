#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI::Match {

/// Selects its tile's match on a tap.
class MatchButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Asks for the match page, once the match has been selected.
    static inline Engine::Event<SubScreen*> OnMatchClicked;

    SubScreen* boundSubScreen = nullptr;
    QString matchId;
    bool clickable = true;

private:
    void Created() override;
};

} // namespace UI::Match
