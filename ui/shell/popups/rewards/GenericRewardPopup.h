#pragma once

#include "ui/shell/popups/rewards/RewardPopup.h"

namespace UI::Popup {

/// Any reward without a popup of its own. Its `text` is plain text.
class GenericRewardPopup : public UI::Popup::RewardPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Render(const QString& text, int gems, int energy, const QString& rewardId, std::function<void()> onClick);
    /// Shows `uniText` in place of the amounts.
    void Render(const QString& text, const QString& uniText, const QString& rewardId, std::function<void()> onClick);

private:
    void ClosePopup() override;

    int _energy = 0;
    int _gems = 0;
};

} // namespace UI::Popup
