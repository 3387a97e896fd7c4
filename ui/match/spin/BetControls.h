#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/screens/SubScreen.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace UI::Match {

class PlayButtonAnimator;

/// The player's spin controls: the bet button, the attack button with its auto-spin, the three cards and the gifts
/// button. They send nothing themselves; they raise the events below.
class BetControls : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UI::SubScreen* giftSubScreen MEMBER _giftSubScreen)

public:
    /// Asks for a spin.
    static inline Engine::Event<> OnAttack;
    static inline Engine::Event<int> BetSizeChange;
    /// The controls follow it whoever raises it, so that their button can always stop auto-spin.
    static inline Engine::Event<bool /*on*/, bool /*sendRequest*/> AutoAttackChange;
    /// Asks for the gift page.
    static inline Engine::Event<SubScreen*> OnShowGifts;

    int CurrentBetSize() const { return _currentBetSize; }
    bool CurrentlySpinningForFree() const;

    bool IsAutoAttackOn() const { return _autoAttackOn; }
    /// Does nothing when auto-spin is off.
    void AutoAttackOff();
    /// Switches auto-spin on and asks for a spin at once.
    void RemoteAutoAttackOn();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void SafeStart();
    void OnSubScreenShow(SubScreen* subScreen);

    int StartBet() const;
    void SetCurrentBetSize(int bet);
    void UpdateBetSize();
    void RecalculateBetRange();
    void HigherBet();
    void SetAnimatorBetButton();

    void Attack();
    void AutoAttackOn();
    void FollowAutoAttack(bool on);
    void GiftsClicked();

    /// Never empty once the game is ready.
    std::vector<int> _allowedBetSizes;
    int _currentBetSize = 0;
    bool _autoAttackOn = false;
    /// The release that ends the long press is still to come; it must not stop auto-spin.
    bool _justSwitched = false;
    QString _lastMatchId;

    SubScreen* _giftSubScreen = nullptr;
    Engine::Label* _betText = nullptr;
    QQuickItem* _betFree = nullptr;
    PlayButtonAnimator* _betButtonAnimator = nullptr;
    Engine::Button* _attackButton = nullptr;
    PlayButtonAnimator* _attackButtonAnimator = nullptr;
};

} // namespace UI::Match
