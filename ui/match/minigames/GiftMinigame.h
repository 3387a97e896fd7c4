#pragma once

#include "proto/Messages.h"
#include "ui/match/minigames/Minigame.h"

#include <array>

namespace Engine {
class Picture;
class RectTransform;
} // namespace Engine

namespace UI::Match {

/// After a triple Gift the player chooses which of up to three other players gets a gift.
class GiftMinigame : public UI::Match::Minigame {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl sprEnergy MEMBER _sprEnergy)
    Q_PROPERTY(QUrl sprPower MEMBER _sprPower)
    Q_PROPERTY(QUrl sprXP MEMBER _sprXP)
    Q_PROPERTY(QUrl sprEnergyPlus MEMBER _sprEnergyPlus)
    Q_PROPERTY(QUrl sprPowerPlus MEMBER _sprPowerPlus)
    Q_PROPERTY(QUrl sprXPplus MEMBER _sprXPplus)
    Q_PROPERTY(QUrl sprSpecialCardBack MEMBER _sprSpecialCardBack)
    /// The chosen card's animation: its growth, its number of steps, its seconds, and how far the other cards fade
    /// on a scale of 0 to 255.
    Q_PROPERTY(double animMaxSize MEMBER _animMaxSize)
    Q_PROPERTY(int animFps MEMBER _animFps)
    Q_PROPERTY(double animDuration MEMBER _animDuration)
    Q_PROPERTY(double animOpacityMax MEMBER _animOpacityMax)

public:
    static constexpr int NUMBER_OF_CARDS = 3;

    void SetSpinResponse(const Proto::Match::SpinResponse& response) { _spinResponse = response; }
    void StartGiftMinigame();

signals:
    /// Cues for the template's flourishes. Cards count from 0.
    void started();
    void cardChosen(int card);

private:
    struct Card {
        QQuickItem* item = nullptr;
        Engine::RectTransform* rect = nullptr;
        Engine::Picture* back = nullptr;
        Engine::Picture* glow = nullptr;
        Engine::Picture* gift = nullptr;
        QPointF startPos;
    };

    void Created() override;

    void ResetCards();
    void setCard(int cardNumber, const Proto::Match::GiftedPlayer& receiver);
    QUrl PictureOf(Proto::Gift::GiftType type) const;
    void setCardOpacity(int cardNumber, int cardAlpha, double glowAlpha);
    void onClick(int cardNumber);
    Engine::Routine StartAnimation(int cardNumber);
    Engine::Routine endMinigame();

    Proto::Match::SpinResponse _spinResponse;
    bool _canClick = true;
    /// The picture of the card filled last, which a gift of unknown type shows again.
    QUrl _finalSpriteToRender;

    std::array<Card, NUMBER_OF_CARDS> _cards;
    QSizeF _startSizeOfImage;
    QUrl _sprNormalCardBack;

    QUrl _sprEnergy;
    QUrl _sprPower;
    QUrl _sprXP;
    QUrl _sprEnergyPlus;
    QUrl _sprPowerPlus;
    QUrl _sprXPplus;
    QUrl _sprSpecialCardBack;
    double _animMaxSize = 5;
    int _animFps = 20;
    double _animDuration = 5;
    double _animOpacityMax = 255;
};

} // namespace UI::Match
