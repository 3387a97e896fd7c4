#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

#include <QDateTime>
#include <QUrl>

#include <optional>

namespace UI {

/// One row of the gift inbox.
class GiftTabScript : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The picture of a gift from the season pass.
    Q_PROPERTY(QUrl specialIcon MEMBER _specialIcon)
    Q_PROPERTY(bool disabled MEMBER _disabled)

public:
    /// Raised at the tap, before the server has answered.
    static inline Engine::Event<Proto::Gift::GiftType> onGiftClaimed;

    /// Without an expiry the row shows no date.
    void Render(const Proto::Gift::GiftMessage& gift, const std::optional<QDateTime>& expiry);

private:
    void Created() override;

    void RenderGiver(const Proto::Gift::GiftMessage& gift);
    void RenderExpiry(const std::optional<QDateTime>& expiry);
    void Claim_OnClick();

    QUrl _specialIcon;
    bool _disabled = false;
    QString _giftId;
    Proto::Gift::GiftType _giftType = Proto::Gift::GIFTED_PLAYER_DEFAULT;
};

} // namespace UI
