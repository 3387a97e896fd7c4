/*
 * Shows what a spin or a claimed gift has brought. SpinManager sets its reward flags and then
 * calls AnimateIcon, which starts a routine that launches the matching emitters towards the top
 * bar or a side of the progress bar, waits for the flight and hides them again. Claimed gifts are
 * collected by type as they are claimed and go through the same routine when
 * ReleaseGiftClaimAnimations is called. The result line is separate: its text and icon can be set
 * while it is transparent, and SetResultAlpha makes it visible.
 */
#include "ui/match/spin/RewardEffects.h"

#include "engine/time/Random.h"
#include "engine/time/WallClock.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "ui/localization/format/SiNumberFormatter.h"
#include "ui/match/floor/InningInfoTab.h"
#include "ui/match/spin/SpinManager.h"
#include "ui/shell/gifts/GiftTabScript.h"

namespace UI::Match {
namespace {

constexpr double kBurstSeconds = 2;
// The routine waits a random time in this range before it stops the emitters, so a flight has to
// land within 3 s.
constexpr double kShortestFlightSeconds = 3;
constexpr double kLongestFlightSeconds = 3.1;
constexpr int kCoinsOfExperienceGift = 15;

// Looked up at each use: in the tutorial the top bar appears after the floor has been created.
constexpr const char* kEnergyIcon = "energyIcon";
constexpr const char* kGlovesIcon = "glovesIcon";
constexpr const char* kGemIcon = "gemIcon";

// Without a place there is no burst, which covers a top bar icon that does not exist yet. The
// burst becomes a child of the place and is destroyed after kBurstSeconds.
void PlaceBurst(QQmlComponent* burst, QQuickItem* place) {
    if (place)
        Engine::Guard([&] { Engine::Destroy(Engine::Instantiate(burst, place), kBurstSeconds); });
}

} // namespace

void RewardEffects::Created() {
    _resultTab = Find<Engine::Label>("SpinningUI/ResultPanel/ResultTable/Text");
    _resultIcon = Find<Engine::Picture>("SpinningUI/ResultPanel/ResultTable/Symbol");
    const auto flight = [this](const QString& name) { return Find<Engine::ParticleEmitter>("Flights/" + name); };
    _energyParticle = flight("energyParticle");
    _gloveParticle = flight("gloveParticle");
    _powerLeftParticle = flight("powerLeftParticle");
    _powerRightParticle = flight("powerRightParticle");
    _powerLeftParticleLeftpos = flight("powerLeftParticleLeftpos");
    _powerRightParticleRightPos = flight("powerRightParticleRightPos");

    // The line stays invisible until the first result is shown.
    SetResultAlpha(0);
    GiftTabScript::onGiftClaimed.Subscribe(this, &RewardEffects::GiftToAnimate);
}

void RewardEffects::SetResultAlpha(double alpha) {
    _resultTab->SetAlpha(alpha);
    _resultIcon->SetAlpha(alpha);
}

void RewardEffects::SetResultText(const mpz_class& unit) {
    // Only the text is emptied; an icon set before it stays.
    _resultTab->SetText(unit > 0 ? SiNumberFormatter::ToSiFormat(unit) : QString());
}

void RewardEffects::SetResult(const QUrl& icon, const mpz_class& unit) {
    _resultIcon->SetSource(icon);
    SetResultText(unit);
}

void RewardEffects::AnimateIcon(Target target, int amount) {
    // The amount decides only whether something flies. What flies follows from SpinManager's
    // flags, which must be set before this call.
    if (amount > 0)
        StartRoutine(InstantiateAndAnimate(target, Gift::None));
}

Engine::Routine RewardEffects::InstantiateAndAnimate(Target target, Gift gift) {
    // The flags have to be read before the first wait. A reward with energy and gloves calls
    // ShowReward twice in a row, and the second call overwrites the flags of the first.
    const auto* spin = Engine::FindOfType<SpinManager>();
    if (spin->isEnergy || gift == Gift::Energy)
        Launch(_energyParticle, Engine::FindByName(kEnergyIcon));
    if (spin->isGlove)
        Launch(_gloveParticle, Engine::FindByName(kGlovesIcon));
    if (target == Target::ProgressBar) {
        // The home team's side is the left one. Own power goes to the player's side and other
        // power to the opposite one: for a player of the away team, own power flies right, since
        // home == ownPower is false, and other power flies left.
        const bool ownPower = spin->isPower || gift == Gift::Power;
        const bool home = Engine::FindOfType<InningInfoTab>()->myTeamIsHome;
        auto* flight = home ? (ownPower ? _powerLeftParticle : _powerRightParticle)
                            : (ownPower ? _powerRightParticleRightPos : _powerLeftParticleLeftpos);
        Launch(flight, home == ownPower ? _leftPrTransformPos : _rightPrTransformPos);
    }

    co_await Engine::Seconds(Engine::Random::Range(kShortestFlightSeconds, kLongestFlightSeconds));
    // The routine keeps no record of what it launched, so it goes through all six; those that are
    // idle are simply hidden.
    for (auto* flight : {_energyParticle, _gloveParticle, _powerLeftParticle, _powerRightParticle,
                         _powerLeftParticleLeftpos, _powerRightParticleRightPos}) {
        flight->Stop();
        // Icons that a later spin has sent off still land; that spin's routine hides their emitter.
        if (!flight->IsPlaying())
            Engine::SetActive(flight, false);
    }
}

void RewardEffects::Launch(Engine::ParticleEmitter* flight, QQuickItem* destination) const {
    // The routine deactivates emitters after a flight, so they have to be woken before they can
    // play.
    Engine::SetActive(flight, true);
    flight->SetTarget(destination);
    flight->Play();
    // One start burst serves every kind of flight, energy and gloves included.
    PlaceBurst(_startParticlePower, flight);
}

void RewardEffects::GiftToAnimate(Proto::Gift::GiftType type) {
    // Each type is kept once: three ENERGY claims give one flight, while ENERGY and BOOST_ENERGY
    // together give two.
    if (std::ranges::count(_claimedGiftsToAnimate, type) == 0)
        _claimedGiftsToAnimate.push_back(type);
}

void RewardEffects::ReleaseGiftClaimAnimations() {
    // With nothing claimed the profile is not fetched either.
    if (_claimedGiftsToAnimate.empty())
        return;
    Engine::Guard([this] {
        // Nothing called in this loop may add to the list, since growing a vector invalidates the
        // iterators in use.
        for (const Proto::Gift::GiftType type : _claimedGiftsToAnimate)
            AnimateGift(type);
        _claimedGiftsToAnimate.clear();
        Network::StateManager::Instance().FetchUserAsync();
    });
}

void RewardEffects::AnimateGift(Proto::Gift::GiftType type) {
    switch (type) {
    case Proto::Gift::ENERGY:
    case Proto::Gift::BOOST_ENERGY:
        StartRoutine(InstantiateAndAnimate(Target::TopBar, Gift::Energy));
        break;
    case Proto::Gift::POWER:
    case Proto::Gift::BOOST_POWER:
        StartRoutine(InstantiateAndAnimate(Target::ProgressBar, Gift::Power));
        Engine::Log::Info("Power anima at time {0}", Engine::WallClock::Now().toLocalTime().toString(Qt::ISODate));
        break;
    case Proto::Gift::EXP:
    case Proto::Gift::BOOST_EXP:
        // Experience has no flight; the spin's own coin emitter bursts instead.
        Engine::FindOfType<SpinManager>()->CoinEmiter->Emit(kCoinsOfExperienceGift);
        break;
    // Other gifts have no animation, but the profile refresh after the loop still covers them.
    default:
        break;
    }
}

void RewardEffects::EndParticlesEnergy() const {
    PlaceBurst(_endParticleEnergy, Engine::FindByName(kEnergyIcon));
}

void RewardEffects::EndParticlesGlove() const {
    PlaceBurst(_endParticleGlove, Engine::FindByName(kGlovesIcon));
}

void RewardEffects::EndParticlesGem() const {
    PlaceBurst(_endParticleGem, Engine::FindByName(kGemIcon));
}

// Red lands on the right and blue on the left; the two variants with a side in their name swap
// that.
void RewardEffects::EndParticlesRED() const {
    PlaceBurst(_endParticlePowerRed, _rightPrTransformPos);
}

void RewardEffects::EndParticlesBLUE() const {
    PlaceBurst(_endParticlePowerBlue, _leftPrTransformPos);
}

void RewardEffects::EndParticlesREDLeft() const {
    PlaceBurst(_endParticlePowerRed, _leftPrTransformPos);
}

void RewardEffects::EndParticlesBLUERight() const {
    PlaceBurst(_endParticlePowerBlue, _rightPrTransformPos);
}

} // namespace UI::Match
