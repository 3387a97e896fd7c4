/*
 * Answers the calls about sign-in, settings and the profile from the world's one player,
 * `world.me`, and its `world.account`. Profiles are built in two layers: PublicProfile fills what
 * is shown of any player, and GetMyProfile adds the account's private figures. UpdateProfile,
 * GetProfileDebug and SetEnergy reply through GetMyProfile, so their profiles have the same
 * content. Input is checked with Require before the first assignment, because nothing here rolls a
 * change back.
 */
#include "standin/calls/Calls.h"

#include <algorithm>

namespace Standin::Calls {

namespace {

// A minimum, not a fixed result: FinishFtue leaves a higher level alone.
constexpr int kLevelAfterTutorial = 3;
// Counted in characters, not bytes; see CheckName.
constexpr int kLongestName = 12;
constexpr int kHighestKitNumber = 99;

// A template, so one body serves any message with gold, silver and bronze counts. The overload
// below uses it for both the lifetime and the season medals.
template <typename Message>
void Fill(Message& message, const Medals& medals) {
    message.set_gold(medals.gold);
    message.set_silver(medals.silver);
    message.set_bronze(medals.bronze);
}

void Fill(Proto::Profile::ProfileStatsMessage& stats, const Player& player) {
    auto& trophies = *stats.mutable_trophies();
    // Turns counts kept by competition into one map for each colour. A competition with 2 gold, 1
    // silver and no bronze gives gold 2, silver 1 and bronze 0 under the same key; the zero is
    // written too.
    for (const auto& [competition, won] : player.trophies) {
        (*trophies.mutable_gold())[competition] = won.gold;
        (*trophies.mutable_silver())[competition] = won.silver;
        (*trophies.mutable_bronze())[competition] = won.bronze;
    }
    Fill(*stats.mutable_medals(), player.medals);
    Fill(*stats.mutable_seasonmedals(), player.seasonMedals);
    stats.mutable_medalpoints()->set_currentseason(player.seasonMedals.Points());
    stats.mutable_medalpoints()->set_total(player.medals.Points());
    auto& totals = *stats.mutable_totals();
    totals.set_score(player.totalScore);
    totals.set_power(std::to_string(player.totalPower));
    totals.set_talsenas(player.jackpots);
    totals.set_gameswon(player.gamesWon);
    totals.set_gameslost(player.gamesLost);
}

// A template because the own and the foreign profile are separate message types with the same
// field names. Add a field here only if both messages have it and anyone may see it.
template <typename Profile>
Profile PublicProfile(const Player& player) {
    Profile profile;
    profile.set_userid(player.id);
    profile.set_username(player.name);
    profile.set_level(player.level);
    profile.set_online(player.online);
    profile.set_country(player.country);
    profile.set_language(player.language);
    profile.set_kitnumber(player.kitNumber);
    // Without a team, the team id and the captain flag keep their defaults. The captain is
    // recognised by address, so `player` must be the world's own object and not a copy.
    if (player.team) {
        profile.set_currentteamid(player.team->id);
        profile.set_captain(player.team->captain == &player);
    }
    Fill(*profile.mutable_stats(), player);
    return profile;
}

// The rules decide which tasks appear. A task without a count is listed with 0, and a count whose
// id is not in the rules is left out. With a goal of 5, a count of 4 is unprocessed and 5 is
// processed.
template <typename Tasks, typename List>
void FillTasks(List& list, const Tasks& tasks, const std::map<std::string, int>& counts) {
    for (const auto& task : tasks) {
        const auto count = counts.find(task.id());
        auto& progress = *list.Add();
        progress.set_id(task.id());
        progress.set_count(count == counts.end() ? 0 : count->second);
        progress.set_processed(progress.count() >= task.count());
    }
}

// The player's own entry is skipped by address, so keeping the present name is no clash. Names are
// compared byte for byte, and upper and lower case differ. An empty name passes the length check,
// so a caller that forbids it must test for that itself.
void CheckName(const World& world, const std::string& name) {
    // In UTF-8 every byte after a character's first has the form 10xxxxxx. For "é", bytes C3 A9,
    // the mask gives C0, which counts, and then 80, which does not, so two bytes make one
    // character.
    const auto startsCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; };
    Require(std::ranges::count_if(name, startsCharacter) <= kLongestName, Code::InvalidArgument,
            "The name is too long");
    const auto usesIt = [&](const Player& player) { return &player != &world.me && player.name == name; };
    Require(std::ranges::none_of(world.players, usesIt), Code::AlreadyExists, "This name is taken");
}

} // namespace

// Any device id that is not empty signs in the same player. The id is not stored.
Proto::Auth::SignInResponse GuestLogin(World& world, const Proto::Auth::GuestLoginRequest& request) {
    Require(!request.deviceid().empty(), Code::InvalidArgument, "The device id is missing");
    world.me.lastLogin = world.now;
    Proto::Auth::SignInResponse reply;
    reply.set_userid(world.me.id);
    return reply;
}

Empty RegisterPushNotifications(World&, const Proto::Auth::RegisterPushNotificationsRequest& request) {
    Require(!request.pushnotificationregtoken().empty(), Code::InvalidArgument, "The push token is missing");
    return {};
}

Proto::Settings::GameSettings GetSettings(World& world, const Empty&) {
    return world.rules;
}

Empty FinishFtue(World& world, const Empty&) {
    world.account.tutorialFinished = true;
    // Level 1 becomes 3, while level 7 stays 7.
    if (world.me.level < kLevelAfterTutorial)
        world.me.SetLevel(kLevelAfterTutorial);
    return {};
}

Proto::Profile::GetMyProfileResponse GetMyProfile(World& world, const Empty&) {
    const Player& me = world.me;
    const Account& account = world.account;
    auto profile = PublicProfile<Proto::Profile::GetMyProfileResponse>(me);
    profile.set_currentseason(World::kSeason);
    profile.set_currentseasonday(world.SeasonDay());
    profile.set_ftuefinished(account.tutorialFinished);
    profile.set_lastlogin(TimeText(me.lastLogin));
    profile.set_registeredtime(TimeText(account.registeredAt));
    profile.set_referralcode(me.referralCode);
    profile.set_referredby(account.referredBy);

    profile.set_energy(account.energy);
    profile.set_maxenergycap(account.energyCap);
    profile.set_energyrechargespeedinsec(account.rechargeSeconds);
    profile.set_hardcurrency(account.gems);
    profile.set_gloves(account.gloves);
    // Experience goes out twice: as a number passed through Saturate, and in full as decimal text.
    profile.set_experience(Saturate(me.experience));
    profile.set_currentexp(std::to_string(me.experience));
    // The two ends of the current level: at level 5, the experience for level 5 and for level 6.
    profile.set_lastlevelexp(std::to_string(Player::ExperienceFor(me.level)));
    profile.set_nextlevelexp(std::to_string(Player::ExperienceFor(me.level + 1)));

    // Season 0 tells the client that no pass is owned.
    profile.set_purchasedseasonpassseason(account.ownsSeasonPass ? World::kSeason : 0);
    profile.set_seasonpassquestpoints(account.questPoints);
    FillTasks(*profile.mutable_spdailyprogress(), world.rules.seasonpass().dailytasks(), account.dailyTasks);
    FillTasks(*profile.mutable_spseasonprogress(), world.rules.seasonpass().seasontasks(), account.seasonTasks);
    // Only visited pages get an entry, so a missing key means not visited.
    for (const std::string& page : account.socialVisits)
        (*profile.mutable_socialvisitreward())[page] = true;
    return profile;
}

Proto::Profile::GetOtherProfileResponse GetOtherProfile(World& world,
                                                        const Proto::Profile::GetOtherProfileRequest& request) {
    return PublicProfile<Proto::Profile::GetOtherProfileResponse>(world.PlayerById(request.userid()));
}

Empty ChangeUsername(World& world, const Proto::Profile::ChangeUsernameRequest& request) {
    Require(!request.username().empty(), Code::InvalidArgument, "The name is missing");
    CheckName(world, request.username());
    world.me.name = request.username();
    return {};
}

/// The name may be empty: a player picks a language before they register.
Proto::Profile::GetMyProfileResponse UpdateProfile(World& world, const Proto::Profile::UpdateProfileRequest& request) {
    // Both checks stand before the first assignment; otherwise a bad jersey number would be
    // refused with the new name already in place.
    CheckName(world, request.username());
    Require(request.kitnumber() >= 1 && request.kitnumber() <= kHighestKitNumber, Code::InvalidArgument,
            "The jersey number must be from 1 to 99");
    world.me.name = request.username();
    world.me.country = request.country();
    world.me.language = request.language();
    world.me.kitNumber = request.kitnumber();
    return GetMyProfile(world, {});
}

Proto::Profile::GetProfileDebugResponse GetProfileDebug(World& world,
                                                        const Proto::Profile::GetProfileDebugRequest& request) {
    Require(request.userid() == world.me.id, Code::PermissionDenied, "That is another player");
    Proto::Profile::GetProfileDebugResponse reply;
    *reply.mutable_profile() = GetMyProfile(world, {});
    // The probabilities are weights, not percentages, and the texts need their sum, hence two
    // passes. Weights of 30, 50 and 70 give a total of 150 and, for the first, "30 in 150".
    int total = 0;
    for (const auto& spin : world.rules.match().spins())
        total += spin.probability();
    reply.set_spinpoolonehundredpercent(total);
    for (const auto& spin : world.rules.match().spins()) {
        (*reply.mutable_spinpool())[spin.id()] = spin.probability();
        (*reply.mutable_spinpooltext())[spin.id()] =
            std::to_string(spin.probability()) + " in " + std::to_string(total);
    }
    return reply;
}

// GetProfileDebug runs before the change because it also refuses a foreign user id. Its profile
// therefore still shows the old energy, which is overwritten in the reply as well. The energy cap
// is not applied.
Proto::Profile::GetProfileDebugResponse SetEnergy(World& world, const Proto::Profile::SetEnergyRequest& request) {
    Require(request.energy() >= 0, Code::InvalidArgument, "Energy cannot be negative");
    Proto::Profile::GetProfileDebugRequest own;
    own.set_userid(request.userid());
    auto reply = GetProfileDebug(world, own);
    world.account.energy = request.energy();
    reply.mutable_profile()->set_energy(request.energy());
    return reply;
}

Empty ResetMyProfile(World& world, const Empty&) {
    world.ResetPlayer();
    return {};
}

} // namespace Standin::Calls
