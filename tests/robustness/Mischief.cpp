/*
 * Disturbs a running game from the server's side, by chance and from a seed. Stir is called for
 * each action of the player and now and then injects a fault or changes the world; a countdown
 * lifts the faults again some calls later. Stop lifts them at once and reports whether tokens were
 * revoked, the one fault that LiftFaults doesn't undo. Most steps leave a note in the trail, so
 * that a failed run can be followed.
 */
#include "tests/robustness/Mischief.h"

#include "platform/Services.h"

#include <google/protobuf/descriptor.h>

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Standin::Code;

constexpr std::array kStreams{Standin::kChatStream, Standin::kSpinStream, Standin::kMatchStream};

// Built once, at the first call. The service's methods come from its descriptor, so a method added
// to the schema takes part by itself, while names outside the service have to be listed by hand.
const std::vector<std::string>& AllMethods() {
    static const auto methods = [] {
        std::vector<std::string> names{Standin::kAddressFile, Standin::kLocaleFile, Standin::kLogoFile,
                                       Standin::kAdReward, Standin::kDaytime};
        const auto* service = google::protobuf::DescriptorPool::generated_pool()->FindServiceByName(
            "com.orvane.pitchhaven.proto.monolith.MonolithService");
        for (int index = 0; index < service->method_count(); ++index)
            names.push_back(service->method(index)->name());
        return names;
    }();
    return methods;
}

} // namespace

// All types get the same details, so a type finds its own among others that it has no use for. The
// home side loses 1:3 or wins 6:3, and the winner is drawn apart from that, so the two may
// disagree.
void GrantAnyReward(Standin::World& world, Chance& chance) {
    const auto* types = Proto::Reward::RewardType_descriptor();
    const auto* type = types->value(chance.Below(types->value_count()));
    world.Grant(static_cast<Proto::Reward::RewardType>(type->number()), 15, 2,
                {{"level", "31"},
                 {"type", type->name()},
                 {"value", "5"},
                 {"order", "7"},
                 {"text", chance.Pick({"Well played", "PURCHASE commission"})},
                 {"position", type->number() == Proto::Reward::SEASON ? "3" : "CUP_SECOND"},
                 {"winner", chance.Pick({"HOME", "AWAY"})},
                 {"homeTeamId", "team-1"},
                 {"awayTeamId", "team-2"},
                 {"homeTeamName", "Harbor Comets"},
                 {"awayTeamName", "North Owls"},
                 {"homeRegion", "BRA"},
                 {"awayRegion", "SWE"},
                 {"homeTeamScore", chance.Pick({"1", "6"})},
                 {"awayTeamScore", "3"},
                 {"bricks", "40"}});
}

void Mischief::Stir() {
    // Counting down comes before injecting, so a new fault lasts until 1 to 25 calls later. A
    // second fault in the meantime adds to the first and sets the countdown anew for both.
    if (_actionsUntilLifted > 0 && --_actionsUntilLifted == 0)
        LiftFaults();
    if (_chance.Percent(2)) {
        InjectFault();
        _actionsUntilLifted = 1 + _chance.Below(25);
    }
    if (_chance.Percent(2))
        _game.Server().WithWorld([this](Standin::World& world) { ChangeWorld(world); });
}

bool Mischief::Stop() {
    LiftFaults();
    // Reads and clears the flag, so a second call reports only tokens revoked since.
    return std::exchange(_tokensRevoked, false);
}

void Mischief::InjectFault() {
    Standin::Server& server = _game.Server();
    const auto anyCode = [this] { return static_cast<Code>(1 + _chance.Below(int(Code::Unauthenticated))); };
    // One roll picks the kind: 35% failing methods, 25% late replies, 25% a broken stream, 6%
    // server down, 4% wrong daytime, 4% no videos and 1% revoked tokens.
    const int roll = _chance.Below(100);
    if (roll < 35) {
        const int percent = _chance.Pick({10, 30, 60});
        Trail::Note(fmt::format("server: {0}% of the methods fail", percent));
        for (const std::string& method : AllMethods()) {
            // Each method draws its own code and text, but the parity of the roll is shared: roll
            // 12 passes 1 for all of them, roll 13 passes 2.
            if (_chance.Percent(percent))
                server.Fail(method, anyCode(), _chance.Pick({"", "server.teamJoin.full", "<b>{0}\""}), 1 + roll % 2);
        }
    } else if (roll < 60) {
        Trail::Note("server: replies come late");
        // LiftFaults turns this on again, together with removing the delays of 0 to 39 ms.
        _game.waitsForWork = false;
        for (const std::string& method : AllMethods())
            server.Delay(method, 1ms * _chance.Below(40));
    } else if (roll < 85) {
        const char* stream = _chance.Pick(kStreams);
        // Now and then the stream ends without an error, which the client has to cope with as
        // well.
        const Code code = _chance.Percent(15) ? Code::Ok : anyCode();
        Trail::Note(fmt::format("server: {0} ends with status {1}", stream, int(code)));
        server.BreakStream(stream, code);
    } else if (roll < 91) {
        Trail::Note("server: down");
        server.GoDown();
    } else if (roll < 95) {
        Trail::Note("server: the daytime is wrong");
        server.SkewDaytime(90s);
    } else if (roll < 99) {
        Trail::Note("no videos");
        Platform::Services::Current().ads.SimulateInventory(false);
    } else {
        Trail::Note("server: tokens revoked");
        server.RevokeTokens();
        // Outlasts LiftFaults, as the client remains without a valid token until Stop has told the
        // caller.
        _tokensRevoked = true;
    }
}

// Undoes every kind without knowing which is in force, because several can overlap. A new kind of
// fault needs its counterpart here, or it stays for the rest of the run.
void Mischief::LiftFaults() {
    Trail::Note("server: sound again");
    Standin::Server& server = _game.Server();
    server.ComeBack();
    server.SkewDaytime(0s);
    for (const std::string& method : AllMethods())
        server.Heal(method);
    server.ClearCalls();
    Platform::Services::Current().ads.SimulateInventory(true);
    _game.waitsForWork = true;
}

void Mischief::ChangeWorld(Standin::World& world) {
    Standin::Team* team = world.me.team;
    // Without a team the roll ends at 74, which keeps it out of the branches from 75 on; those use
    // the team. The two limits have to change together.
    const int roll = _chance.Below(team ? 100 : 75);
    if (roll < 20) {
        Trail::Note("world: a reward");
        GrantAnyReward(world, _chance);
    } else if (roll < 35) {
        Trail::Note("world: another wallet");
        world.account.energy = _chance.Pick({0, 1, 40, 5000});
        // A value listed twice is drawn twice as often, here in half of the cases.
        world.account.gems = _chance.Pick({0, 99, 5000, 5000});
    } else if (roll < 45) {
        Trail::Note("world: a gift");
        world.GiveGift(_chance.Pick({Proto::Gift::ENERGY, Proto::Gift::POWER}), 5, &world.players.back());
    } else if (roll < 75) {
        Trail::Note("world: rare cards are next");
        // The roll lies between 45 and 74, so its parity works as a coin toss: 46 gives true, 47
        // false.
        world.scriptedSpins = {{_chance.Pick({"Shoot_Shoot_Shoot", "Gift_Gift_Gift", "TAL_SE_NA"}), roll % 2 == 0}};
    } else if (roll < 85) {
        Trail::Note("world: the match is over");
        world.PlayOut(world.MyMatch());
    } else if (roll < 97) {
        Trail::Note("world: a new captain");
        // The player is made captain in at least 70% of the cases, otherwise a random member is.
        team->captain = _chance.Percent(70) ? &world.me : _chance.Pick(team->members);
        team->coins = team->bricks = _chance.Pick({0, 50000});
    } else {
        Trail::Note("world: the player is kicked");
        team->Remove(world.me);
    }
}

} // namespace Testing
