#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

namespace UI {
class Screen;
}

namespace UI::Meta {

/// The own referral code, the way to enter a friend's, and the friends referred so far. Guests cannot take part.
class ReferralsScreen : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER _rowTemplate)

public:
    enum class BannerState { Inactive, Redeem, Claimed, Neutral };

    static constexpr QLatin1String FIRST_LOOK_PREFS_KEY{"ReferralsOpened"};

    /// The player has entered a friend's code.
    static inline bool IsReferred = false;

private:
    using Friend = Proto::Profile::ReferralUserData;

    void Created() override;
    void SetUp();
    void CopyCode();
    void HandleRender(Screen* shown);
    void PrepareRender();
    void Render(const Proto::Profile::ListReferralUsersResponse& reply);
    void HandleException(const std::exception_ptr& failure);
    void CreateTab(const Friend& player, int position, int reward);
    void Claim(const QString& userId, const QString& name);
    Engine::Routine RenderClaimedInfo(QString name);
    void SetBannerState(BannerState state);
    void SetDefaultBannerState() { SetBannerState(IsReferred ? BannerState::Neutral : BannerState::Redeem); }

    QQmlComponent* _rowTemplate = nullptr;
    QQuickItem* _stateText = nullptr;
    QQuickItem* _rows = nullptr;
    QString _referralCode;
    Engine::RoutineHandle _claimedInfo;
    bool _isGuest = false;
    bool _pendingRender = false;
    bool _firstTimeRender = true;
};

} // namespace UI::Meta
