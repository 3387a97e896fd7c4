#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

namespace UI {

/// The viewed match's three best players, in the children "Position 1" to "Position 3". Each has a label "Name" with a
/// `PlayerProfileButton`, and a label "Power". With both glows set, the side shows on the position's pictures that
/// have "glow" in their names; otherwise in the name's colour.
class BestPlayersTab : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl glowBlue MEMBER _glowBlue)
    Q_PROPERTY(QUrl glowRed MEMBER _glowRed)

public:
    static constexpr int NUMBER_OF_POSITIONS = 3;

    void Render();

private:
    void Created() override;

    QQuickItem* Position(int order) const { return Find(QStringLiteral("Position %1").arg(order + 1)); }
    void RenderPlayer(const Proto::Match::MatchMvp& player, bool ownSide);

    QUrl _glowBlue;
    QUrl _glowRed;
};

} // namespace UI
