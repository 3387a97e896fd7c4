#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

#include <QUrl>

namespace UI::Meta {

/// A card that rewards one visit to a community page. Its object also carries a `ShopEffect`.
class SCNoffer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The community chat's logo; the template shows that of the group.
    Q_PROPERTY(QUrl sprDiscord MEMBER _sprDiscord)

public:
    using SocialVisitType = Proto::Reward::SocialVisitType;

    /// The stored key of the closed offers: absent, one type's name, or "all".
    static inline const QString prefsClaimed = QStringLiteral("SCNreward");

    static bool WasClosed(SocialVisitType type);

    void Render(SocialVisitType type);
    /// Keeps this offer away for good, and destroys the card.
    void Close(SocialVisitType type);

private:
    void Created() override;
    void Visit(SocialVisitType type);
    void ClaimReward(SocialVisitType type);

    QUrl _sprDiscord;
};

} // namespace UI::Meta
