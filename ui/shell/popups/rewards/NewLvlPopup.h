#pragma once

#include "ui/shell/popups/rewards/RewardPopup.h"

namespace UI::Popup {

/// The player has reached a new level.
class NewLvlPopup : public UI::Popup::RewardPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Render(int level, int gems, int energy, const QString& rewardId, std::function<void()> onClick);

private:
    void ClosePopup() override;

    int _level = 0;
};

} // namespace UI::Popup
