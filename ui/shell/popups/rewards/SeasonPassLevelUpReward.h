#pragma once

#include "ui/shell/popups/rewards/RewardPopup.h"

namespace UI::Popup {

/// The reward of a season pass level.
class SeasonPassLevelUpReward : public UI::Popup::RewardPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    /// `level` is plain text.
    void Render(const QString& rewardId, const QString& level, const QString& rewardText);
};

} // namespace UI::Popup
