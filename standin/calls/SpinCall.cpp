/*
 * Plays one spin: it takes the bet, deals three cards, pays what they show and returns the result
 * with the new balances. The cards travel as one string such as Gift_Gift_Gift, which selects the
 * rules, the power, the kind of reward and the task to count. Chance comes from the world's dice,
 * unless a scripted spin is waiting. Power, energy and gloves are written to the reply first and
 * booked from there, so the player is shown the same figures that are booked. A gift offer is
 * different: its candidates are also kept on the account until a receiver is chosen.
 */
#include "standin/calls/Calls.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Standin::Calls {

namespace {

constexpr std::array kBets{1, 2, 3, 5, 10, 25, 50, 100, 250};
// Cone and Power stand here twice, so each fills two of the twelve places a mixed card is drawn
// from.
constexpr auto kCards = std::to_array<const char*>(
    {"Energy", "Glove", "Gift", "Cone", "Cone", "Power", "Power", "Shoot", "Bag", "TAL", "SE", "NA"});
constexpr const char* kMixed = "Mixed";
constexpr int kMostGloves = 3;
constexpr int kGiftCandidates = 3;
constexpr int kBotCandidateChance = 15;
constexpr int kScoringChance = 65;

/// The rules of a triple or the jackpot, else those of mixed cards.
const Proto::Settings::SpinSetting& RulesOf(const World& world, const std::string& cards) {
    // The reference leads into the rules or to protobuf's static default entry, so a missing entry
    // yields an empty setting and not a failure. Callers can tell a hand with its own entry by
    // comparing the returned id with the cards.
    const auto& spins = world.rules.match().spins();
    auto found = std::ranges::find(spins, cards, &Proto::Settings::SpinSetting::id);
    if (found == spins.end())
        found = std::ranges::find(spins, kMixed, &Proto::Settings::SpinSetting::id);
    return found == spins.end() ? Proto::Settings::SpinSetting::default_instance() : *found;
}

ScriptedSpin Deal(World& world) {
    // Scripted spins are used up in order, one per spin, and bring their own shot result.
    if (!world.scriptedSpins.empty()) {
        // Copied out first, because pop_front destroys the element.
        ScriptedSpin spin = world.scriptedSpins.front();
        world.scriptedSpins.pop_front();
        return spin;
    }
    std::string cards = world.dice.PickWeighted(world.rules.match().spins()).id();
    if (cards == kMixed) {
        // Draws again while the cards form a hand with an entry of its own, since the weighted
        // pick has already given that hand its chance. Energy_Glove_Cone without an entry gets the
        // rules of Mixed, whose id differs from the cards, and the loop ends.
        do {
            cards = world.dice.Pick(kCards);
            for (int card = 1; card < 3; ++card)
                cards.append("_").append(world.dice.Pick(kCards));
        } while (RulesOf(world, cards).id() == cards);
    }
    // The shot is rolled for any dealt hand, but only three Shoot cards make use of it.
    return {cards, world.dice.Percent(kScoringChance)};
}

double PowerConstant(const World& world, const std::string& id) {
    const auto& constants = world.rules.match().powerconstants();
    const auto found = std::ranges::find(constants, id, &Proto::Settings::PowerConstant::spinid);
    return found == constants.end() ? 0 : found->value();
}

// Rounds to the nearest whole number, halves away from zero: 50 with 5 percent is 52.5 and becomes
// 53.
int WithBonus(double amount, int percent) {
    return static_cast<int>(std::lround(amount * (100 + percent) / 100));
}

int PowerOf(const World& world, const std::string& cards, int bet, int side) {
    double constant = PowerConstant(world, cards);
    // A constant for the whole hand takes precedence; otherwise those of the single cards are
    // added. With 3 for Power and none for Cone, Power_Power_Cone at bet 10 and base power 4 gives
    // 6 * 10 * 4 = 240 before the facility bonus.
    if (constant == 0) {
        std::istringstream parts(cards);
        for (std::string card; std::getline(parts, card, '_');)
            constant += PowerConstant(world, card);
    }
    // The side decides which facility of the player's own team helps: the playground at home,
    // transport otherwise.
    const auto facility = side == kHome ? Proto::Settings::PLAYGROUND : Proto::Settings::TRANSPORT;
    return WithBonus(constant * bet * world.rules.match().spinbasepower(),
                     world.FacilityBonus(*world.me.team, facility));
}

void Shoot(Proto::Match::SpinShot& shot, World& world, const Team& opponents, bool scores, int power) {
    shot.set_score(scores);
    // A miss carries no power, so the caller can add the shot's power without asking whether it
    // scored.
    shot.set_power(scores ? power : 0);
    shot.set_gloves(world.dice.Between(0, scores ? 2 : 1));
    // Without opponents the shot still has its result, just no keeper.
    if (opponents.members.empty())
        return;
    const Player& keeper = *world.dice.Pick(opponents.members);
    shot.set_userid(keeper.id);
    shot.set_username(keeper.name);
    shot.set_bot(keeper.bot);
}

/// Three players in teams, now and then a bot among them, but never only bots.
std::array<const Player*, kGiftCandidates> GiftCandidates(World& world) {
    std::vector<const Player*> people;
    std::vector<const Player*> bots;
    for (const Player& player : world.players) {
        // Players without a team are left out because OfferGift reads the team's name and logo.
        if (&player != &world.me && player.team)
            (player.bot ? bots : people).push_back(&player);
    }
    std::array<const Player*, kGiftCandidates> candidates{};
    // One place, chosen at random, is kept for a person; the other two may go to bots. Bots may
    // never come up, so the draw counts on three people in teams besides the player.
    const int surePerson = world.dice.Between(0, kGiftCandidates - 1);
    for (int card = 0; card < kGiftCandidates; ++card) {
        auto& pool = card != surePerson && !bots.empty() && world.dice.Percent(kBotCandidateChance) ? bots : people;
        candidates.at(card) = world.dice.Pick(pool);
        // Taken out of the pool so that nobody is offered twice.
        std::erase(pool, candidates.at(card));
    }
    return candidates;
}

void OfferGift(Proto::Match::SpinGift& gift, World& world, int bet) {
    const auto& rules = world.rules.gifts();
    // The order must match the gift types, because `kind` serves both as index here and as the
    // offset added to ENERGY or BOOST_ENERGY below.
    const std::array constants{rules.energyconstant(), rules.powerconstant(), rules.expconstant()};
    for (const Player* const player : GiftCandidates(world)) {
        const int kind = world.dice.Between(0, static_cast<int>(constants.size()) - 1);
        const bool boosted = world.dice.Percent(rules.chancetoboost());
        auto& candidate = *gift.add_players();
        candidate.set_giftid(world.NewId("gift"));
        candidate.set_type(
            static_cast<Proto::Gift::GiftType>((boosted ? Proto::Gift::BOOST_ENERGY : Proto::Gift::ENERGY) + kind));
        // A constant of 3 at bet 10 gives 30, or 60 when boosted.
        candidate.set_value(static_cast<int>(constants.at(kind)) * bet * (boosted ? 2 : 1));
        candidate.set_userid(player->id);
        candidate.set_username(player->name);
        candidate.set_bot(player->bot);
        candidate.set_level(player->level);
        candidate.set_country(player->country);
        candidate.set_teamname(player->team->name);
        candidate.set_logourl(player->team->logoUrl);
    }
    // Replaces an earlier offer that was not answered. ChooseReceiver accepts only what is stored
    // here.
    world.account.giftCandidates.assign(gift.players().begin(), gift.players().end());
}

void Charge(World& world, const Match& match, int bet) {
    // Also keeps out zero and negative bets, which would otherwise pass the energy check.
    Require(std::ranges::count(kBets, bet) > 0, Code::InvalidArgument, "There is no such bet");
    const auto& event = world.rules.events().values().freelivespin();
    // Free only up to the set value and once the match has started: with a value of 5, a bet of 5
    // is free and one of 10 costs 10. A free spin does not count as energy spent.
    if (event.isenabled() && bet <= event.freespinvalue() && match.start <= world.now)
        return;
    Require(world.account.energy >= bet, Code::FailedPrecondition, "Not enough energy");
    world.account.energy -= bet;
    world.CountTowardsTasks("spend_energy", bet);
}

} // namespace

Proto::Match::SpinResponse Spin(World& world, const Proto::Match::SpinRequest& request) {
    FloorSide& floorSide = MyFloorSide(world, request.floorid());
    Match& match = world.FloorById(request.floorid()).first;
    const int side = world.MySide(match);
    const int bet = request.energy();
    // The floor is looked up before this, so a bad floor costs nothing. The deal comes after it,
    // so a refused bet uses up no scripted spin.
    Charge(world, match, bet);

    const auto [cards, shotScores] = Deal(world);
    const int power = PowerOf(world, cards, bet, side);
    Proto::Match::SpinResponse reply;
    reply.set_spin(cards);
    // These four triples bring their own result in place of plain power. Sides are 0 and 1, so 1 -
    // side is the opposing team.
    if (cards == "Shoot_Shoot_Shoot")
        Shoot(*reply.mutable_shot(), world, *match.teams.at(1 - side), shotScores, power);
    else if (cards == "Gift_Gift_Gift")
        OfferGift(*reply.mutable_gift(), world, bet);
    else if (cards == "Energy_Energy_Energy")
        reply.mutable_reward()->set_energy(bet * world.rules.match().energyconstant());
    else if (cards == "Glove_Glove_Glove")
        reply.mutable_reward()->set_gloves(1);
    else if (power > 0)
        reply.mutable_reward()->set_power(power);
    reply.set_experience(WithBonus(static_cast<double>(RulesOf(world, cards).experienceconstant()) * bet,
                                   world.FacilityBonus(*world.me.team, Proto::Settings::TRAINING_GROUND)));

    match.playerSpun = true;
    // At most one of the two is filled, and a message that was not set reads as zero.
    floorSide.Seat(world.me).power += reply.reward().power() + reply.shot().power();
    world.Credit(reply.reward().energy(), 0);
    // Gloves above the limit are lost: with three in hand, a glove triple changes nothing.
    world.account.gloves = std::min(kMostGloves, world.account.gloves + reply.reward().gloves());
    world.me.jackpots += cards == "TAL_SE_NA" ? 1 : 0;
    world.CountTowardsTasks("spin");
    // The cards themselves serve as a task name, so a task can ask for one particular hand.
    world.CountTowardsTasks(cards);
    for (const auto& reward : world.GainExperience(reply.experience()))
        *reply.mutable_rewards()->add_rewards() = reward;

    // Filled last, so level and energy include what the experience has just brought.
    auto& profile = *reply.mutable_profile();
    profile.set_level(world.me.level);
    profile.set_experience(Saturate(world.me.experience));
    profile.set_energy(world.account.energy);
    profile.set_gloves(world.account.gloves);
    return reply;
}

} // namespace Standin::Calls
