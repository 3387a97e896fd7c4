/*
 * Runs the gift round, from dealing up to three cards to sending the chosen gift and handing back
 * to the spin. SetSpinResponse must come before StartGiftMinigame, as the cards and the later
 * click both read the stored response. A click locks the cards, starts the animation and sends the
 * gift without waiting for the animation, whose end closes the minigame. Created records how the
 * cards look at rest, and ResetCards returns to that before and after a round.
 */
#include "ui/match/minigames/GiftMinigame.h"

#include "engine/geometry/RectTransform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "network/StateManager.h"
#include "proto/EnumNames.h"
#include "ui/localization/Terms.h"
#include "ui/match/spin/SpinSound.h"
#include "ui/shell/widgets/flags/FlagController.h"

#include <cmath>
#include <numbers>

namespace UI::Match {
namespace {

constexpr int kOpaque = 255;
constexpr int kMiddleCard = 1;
constexpr double kPlusGrowth = 90;
constexpr double kGrowthPerSize = 12;
constexpr double kDriftPerSize = 1.0 / 3;
constexpr double kEndSeconds = 0.35;

} // namespace

void GiftMinigame::Created() {
    for (int number = 0; number < NUMBER_OF_CARDS; ++number) {
        auto* button = Find<Engine::Button>(Format("Card {0}", number + 1));
        button->OnClick.Subscribe(this, [this, number] { onClick(number); });
        auto* rect = Engine::Find<Engine::RectTransform>(button);
        _cards[number] = {button,
                          rect,
                          Engine::Find<Engine::Picture>(button, "Back"),
                          Engine::Find<Engine::Picture>(button, "Glow"),
                          Engine::Find<Engine::Picture>(button, "Image"),
                          rect->AnchoredPosition()};
    }
    // The first card stands for the others here, so the three must start with the same gift size
    // and back.
    _startSizeOfImage = _cards[0].gift->size();
    _sprNormalCardBack = _cards[0].back->Source();
    _finalSpriteToRender = _cards[0].gift->Source();
}

void GiftMinigame::StartGiftMinigame() {
    Engine::Log::Info("Gift minigame is starting!");
    // An animation left from an earlier round would otherwise go on moving the new cards and close
    // this round early.
    StopAllRoutines();
    // Must run before setCard, which enlarges special gifts and changes their back but does not
    // undo that for plain ones.
    ResetCards();
    _canClick = true;
    Engine::SetActive(Find("HelpPlayer"), true);
    Engine::SetActive(Find("BottomComment"), false);
    SetOpen(true);

    Engine::Log::Info("===GIFT TYPES===");
    const auto& receivers = _spinResponse.gift().players();
    for (int number = 0; number < NUMBER_OF_CARDS; ++number) {
        Engine::SetActive(_cards[number].item, number < receivers.size());
        if (number >= receivers.size())
            continue;
        Engine::Log::Info(".. {0} ..", Proto::NameInCode(receivers[number].type()));
        setCard(number, receivers[number]);
    }
    Engine::Log::Info("===...===");
    emit started();
}

void GiftMinigame::ResetCards() {
    for (int number = 0; number < NUMBER_OF_CARDS; ++number) {
        const Card& card = _cards[number];
        card.rect->SetAnchoredPosition(card.startPos);
        card.rect->SetScale({1, 1});
        card.back->SetSource(_sprNormalCardBack);
        card.gift->setSize(_startSizeOfImage);
        setCardOpacity(number, kOpaque, 0);
    }
}

void GiftMinigame::setCard(int cardNumber, const Proto::Match::GiftedPlayer& receiver) {
    const Card& card = _cards.at(cardNumber);
    Engine::Find<Engine::Label>(card.item, "PlayerName")->SetPlainText(QString::fromStdString(receiver.username()));
    Engine::Find<Engine::Label>(card.item, "TeamName")->SetPlainText(QString::fromStdString(receiver.teamname()));
    Engine::Find<FlagController>(card.item, "TeamLogo")
        ->Render(QString::fromStdString(receiver.country()), QString::fromStdString(receiver.logourl()));

    // PictureOf still reads the old value here, as the assignment comes after the call. An unknown
    // gift after an energy plus therefore gets its picture, and with it the larger size and
    // special back.
    const QUrl picture = _finalSpriteToRender = PictureOf(receiver.type());
    card.gift->SetSource(picture);
    if (picture == _sprEnergyPlus || picture == _sprPowerPlus || picture == _sprXPplus) {
        card.gift->setSize(_startSizeOfImage + QSizeF(kPlusGrowth, kPlusGrowth));
        card.back->SetSource(_sprSpecialCardBack);
    }
}

QUrl GiftMinigame::PictureOf(Proto::Gift::GiftType type) const {
    switch (type) {
    case Proto::Gift::ENERGY:
        return _sprEnergy;
    case Proto::Gift::POWER:
        return _sprPower;
    case Proto::Gift::EXP:
        return _sprXP;
    case Proto::Gift::BOOST_ENERGY:
        return _sprEnergyPlus;
    case Proto::Gift::BOOST_POWER:
        return _sprPowerPlus;
    case Proto::Gift::BOOST_EXP:
        return _sprXPplus;
    default:
        return _finalSpriteToRender;
    }
}

// Both alphas come on a scale of 0 to 255 and are turned into 0 to 1; without the cast, 127 / 255
// would be 0 in whole numbers.
void GiftMinigame::setCardOpacity(int cardNumber, int cardAlpha, double glowAlpha) {
    _cards.at(cardNumber).item->setOpacity(static_cast<double>(cardAlpha) / kOpaque);
    _cards.at(cardNumber).glow->SetAlpha(glowAlpha / kOpaque);
}

void GiftMinigame::onClick(int cardNumber) {
    // The range is tested first, so a click that matches no receiver does not use up the one click
    // of the round.
    if (cardNumber >= _spinResponse.gift().players_size() || !std::exchange(_canClick, false))
        return;
    PlaySpinSound(App::SpinSfx::GiftSent);
    const Proto::Match::GiftedPlayer& receiver = _spinResponse.gift().players(cardNumber);
    Engine::SetActive(Find("HelpPlayer"), false);
    Find<Engine::Label>("BottomComment/SendText")
        ->SetText(Format("{0} {1}", Term("game.homeScreen.inningSubScreen.gift.sent0"), receiver.value()));
    Find<Engine::Picture>("BottomComment/Image")->SetSource(_cards.at(cardNumber).gift->Source());
    Find<Engine::Label>("BottomComment/ToText")
        ->SetText(Format("{0} {1}", Term("game.homeScreen.inningSubScreen.gift.sent1"), receiver.username()));
    Engine::SetActive(Find("BottomComment"), true);
    emit cardChosen(cardNumber);

    StartRoutine(StartAnimation(cardNumber));
    // A bot gets no request; on screen the round runs the same.
    if (!receiver.bot()) {
        Network::StateManager::Instance().SendGiftAsync(QString::fromStdString(receiver.giftid()),
                                                        QString::fromStdString(receiver.userid()));
    }
}

Engine::Routine GiftMinigame::StartAnimation(int cardNumber) {
    Engine::RectTransform* chosen = _cards.at(cardNumber).rect;
    // Takes one step past the end: by default 21 steps of 5 / 20 = 0.25 seconds, 5.25 in all. The
    // fade is capped at 1 for that extra step.
    for (int step = 1; step <= _animFps + 1; ++step) {
        co_await Engine::Seconds(_animDuration / _animFps);
        const double progress = static_cast<double>(step) / _animFps;
        const double swell = _animMaxSize * std::sin(progress * std::numbers::pi / 2);
        const double fade = std::min(progress, 1.0);

        const QSizeF size = chosen->Size();
        // Both sides grow by the same length, not the same ratio: at the full swell of 5 that is
        // 12 * 5 = 60, so a side of 200 is scaled by 1.3.
        chosen->SetScale({1 + kGrowthPerSize * swell / size.width(), 1 + kGrowthPerSize * swell / size.height()});
        // The drift adds up from step to step, to about 24 units with the defaults. Card 0 gains
        // x, card 2 loses it, and the middle one stays.
        chosen->SetAnchoredX(chosen->AnchoredX() + (kMiddleCard - cardNumber) * kDriftPerSize * swell);
        for (int number = 0; number < NUMBER_OF_CARDS; ++number) {
            if (number == cardNumber)
                setCardOpacity(number, kOpaque, fade * kOpaque);
            else
                setCardOpacity(number, static_cast<int>(kOpaque - fade * _animOpacityMax), 0.0);
        }
    }
    co_await endMinigame();
}

Engine::Routine GiftMinigame::endMinigame() {
    co_await Engine::Seconds(kEndSeconds);
    // Closed before the reset, so the cards are not seen jumping back to their places.
    SetOpen(false);
    ResetCards();
    ResumeSpinning();
}

} // namespace UI::Match
