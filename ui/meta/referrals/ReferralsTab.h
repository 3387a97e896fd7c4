#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

/// The row of one referred friend.
class ReferralsTab : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Asks for the profile of the viewed player, who has just been set.
    static inline Engine::Event<> Clicked;

    /// Runs before `Clicked` is raised.
    std::function<void()> OnClick;
    std::function<void()> OnClaim;

    void SetPosition(int position);
    void SetRegion(const QString& countryCode);
    void SetName(const QString& name);
    void SetLevel(int level);
    /// Shows the claim button.
    void SetReward(int gems);

private:
    void Created() override;
};

} // namespace UI::Meta
