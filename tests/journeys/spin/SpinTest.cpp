/*
 * Sets up a playable floor and gives the spin tests their steps for spinning, waiting and reading
 * the cards. The waits rest on two counters that the constructor's listeners raise: one when the
 * cards of a reply have been parsed, one when their animation is complete. A test calls EnterFloor
 * first, then Spin, which returns as the reveal begins, and then Finish, which returns as it ends.
 */
#include "tests/journeys/spin/SpinTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/widgets/Picture.h"
#include "tests/support/MatchSteps.h"
#include "ui/match/floorlist/MatchInningTab.h"
#include "ui/match/spin/CardAnimator.h"
#include "ui/match/spin/SpinManager.h"

#include <QFileInfo>

namespace Testing {

using namespace std::chrono_literals;

// These events belong to classes and not to a running game, so they can be subscribed to before
// StartGame and also catch what happens during the start.
SpinTest::SpinTest(Config::GameType edition) : GameTest(edition) {
    Engine::AudioSource::OnPlayed.Subscribe(
        &_listener, [this](const QUrl& clip, double) { sounds.append(QFileInfo(clip.path()).baseName()); });
    UI::Match::SpinManager::CardResultsParsed.Subscribe(&_listener, [this] { ++_reveals; });
    UI::Match::CardAnimator::OnAnimationComplete.Subscribe(&_listener, [this] { ++completions; });
}

void SpinTest::EnterFloor(int ownSide) {
    const auto [matchId, floorId] = Server().WithWorld([ownSide](Standin::World& world) {
        Standin::Match& match = world.AddFriendly(world.now - 5s);
        // The match has the player's team on the home side; swapping the two teams makes the
        // player the guest.
        if (ownSide == Standin::kAway)
            std::swap(match.teams[0], match.teams[1]);
        // An extra hour keeps the floor from ending while a long test is still spinning.
        for (Standin::Floor& floor : match.floors)
            floor.end += 1h;
        match.status = world.MyMatch().status;
        world.DrawLineups(match);
        // Energy that recharges would make the sums unsteady.
        world.account.rechargeSeconds = 24 * 60 * 60;
        return std::pair(match.id, match.floors.front().id);
    });
    // Has to come before StartGame, or the onboarding hints could stand in the way of the taps.
    SkipMatchOnboarding(*this);
    StartGame();
    State().MatchSelected(QString::fromStdString(matchId));
    Step(3);
    State().InningSelected(QString::fromStdString(floorId));
    UI::Match::MatchInningTab::OnFloorOpen.Raise(Get<UI::SubScreen>("InningSubScreen"));
    WaitShown("AttackButton");
    FastForward(3);
}

void SpinTest::SetFreeLiveSpin(int value) {
    Server().WithWorld([value](Standin::World& world) {
        auto& event = *world.rules.mutable_events()->mutable_values()->mutable_freelivespin();
        event.set_isenabled(true);
        event.set_freespinvalue(value);
    });
}

Proto::Match::SpinResponse SpinTest::Reply(const std::string& spin) {
    Proto::Match::SpinResponse reply;
    reply.set_spin(spin);
    reply.set_experience(7);
    reply.mutable_profile()->set_level(24);
    reply.mutable_profile()->set_gloves(2);
    // Deliberately absurd: a client that took its experience from the profile instead of adding
    // the reply's 7 would fail the sums at once.
    reply.mutable_profile()->set_experience(std::numeric_limits<int>::max());
    return reply;
}

void SpinTest::Spin(const Proto::Match::SpinResponse& reply) {
    Server().Script(Standin::kSpinStream, reply);
    TapUntilReveal();
}

void SpinTest::Spin(const std::string& cards) {
    Server().ScriptSpin(cards);
    TapUntilReveal();
}

void SpinTest::TapUntilReveal() {
    // The count is taken before the tap, so a reveal that begins while the tap is still being
    // handled is not missed.
    const int before = _reveals;
    Tap("AttackButton");
    WaitUntil([&] { return _reveals > before; });
}

// Waits for the next completion, so a reveal must be under way. Called after the reveal has
// already ended, it would wait for another one.
double SpinTest::Finish() {
    const double start = Engine::GameClock::Time();
    const int before = completions;
    WaitUntil([&] { return completions > before; });
    return Engine::GameClock::Time() - start;
}

void SpinTest::HoldAttackButton() {
    Press("AttackButton");
    // Long enough for the press to count as holding, which turns auto-attack on, and not as a tap.
    Wait(0.6);
    Release();
}

int SpinTest::SpinsSent() {
    return static_cast<int>(Server().Requests<Proto::Match::SpinRequest>(Standin::kSpinStream).size());
}

qint64 SpinTest::Experience() const {
    // The profile holds experience as text; std::stoll throws if there is no number in it.
    return std::stoll(State().GetUserProfile()->currentexp());
}

QString SpinTest::Sprite(const Target& picture) const {
    return QFileInfo(Get<Engine::Picture>(picture)->Source().path()).baseName();
}

QStringList SpinTest::CardSprites() const {
    QStringList sprites;
    for (const QString card : {"Cards/Card1", "Cards/Card2", "Cards/Card3"}) {
        // A card without a visible symbol is reported by its face, so a card lying face down gives
        // "card-down-tirn".
        const bool hasSymbol = Get<Engine::Picture>(card + "/Symbol")->Color().alpha() > 0;
        sprites.append(Sprite(card + (hasSymbol ? "/Symbol" : "/Face")));
    }
    return sprites;
}

} // namespace Testing
