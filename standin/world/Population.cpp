/*
 * Fills the world with teams and their players, then shapes the player `me` either as a newcomer
 * or as a veteran. Populate goes first: MakePlayerVeteran puts `me` into the first team, and
 * FurnishVeteran then needs that membership as well as teammates and other teams to take givers
 * and referrals from. Teams, captains and referrals hold plain pointers to players, and players
 * point back to their team, so elements of `teams` and `players` must stay at their addresses as
 * more are added.
 */
#include "standin/world/World.h"

#include <algorithm>

namespace Standin {

using namespace std::chrono_literals;
using std::chrono::days;

namespace {

// Populate looks `region` up by exact name among the regions of the rules and uses the entry
// found, so the spelling here has to match the rules.
struct Club {
    const char* name;
    const char* region;
};

// Ten to a league; the first is the veteran player's.
constexpr auto kClubs = std::to_array<Club>({
    {"Harbor Comets", "United States"},
    {"Rhine Falcons", "Germany"},
    {"Sol de Jaguar", "Mexico"},
    {"Kumo Cranes", "Japan"},
    {"Samba Norte", "Brazil"},
    {"Fjord Wolves", "Norway"},
    {"Nile Scarabs", "Egypt"},
    {"Maple Foundry", "Canada"},
    {"Lupi del Faro", "Italy"},
    {"Outback Kites", "Australia"},
    {"Prairie Bison", "United States"},
    {"Coqs d'Azur", "France"},
    {"Toros del Alba", "Spain"},
    {"Han River Owls", "South Korea"},
    {"Pampa Pumas", "Argentina"},
    {"Tulip Mariners", "Netherlands"},
    {"Atlas Caravan", "Morocco"},
    {"Moor Ravens", "United Kingdom"},
    {"Vistula Storks", "Poland"},
    {"World Wanderers", "International"},
    {"Canyon Rattlers", "United States"},
    {"Alpen Ibex", "Switzerland"},
    {"Monsoon Tigers", "India"},
    {"Lagos Sparks", "Nigeria"},
    {"Aurora Elks", "Finland"},
    {"Vltava Otters", "Czechia"},
    {"Dune Oryx", "Saudi Arabia"},
    {"Elbe Anchors", "Germany"},
    {"Cactus Reales", "Mexico"},
    {"Douro Gulls", "Portugal"},
    {"Bayou Herons", "United States"},
    {"Birch Lynx", "Sweden"},
    {"Andes Condors", "Chile"},
    {"Strait Storm", "Turkey"},
    {"Cape Rhinos", "South Africa"},
    {"Fern Riders", "New Zealand"},
    {"Cafe Colibri", "Colombia"},
    {"Sakura Foxes", "Japan"},
    {"Onda Verde", "Brazil"},
    {"Summit Pilots", "United States"},
});

// Any stem with any ending fits the twelve characters of a name.
constexpr auto kNameStems = std::to_array<const char*>({
    "Mika", "Jonas", "Lucia", "Omar",  "Yuki", "Tariq",  "Freya", "Mateo", "Nadia", "Ravi",  "Elsa",  "Bruno",
    "Aiko", "Kofi",  "Ines",  "Lars",  "Zara", "Diego",  "Hana",  "Pavel", "Amara", "Theo",  "Sofia", "Emre",
    "Noor", "Felix", "Priya", "Hugo",  "Maya", "Sven",   "Leila", "Marco", "Jin",   "Carla", "Idris", "Tessa",
    "Rafa", "Greta", "Kenji", "Olive", "Sami", "Bianca", "Nico",  "Wanda", "Timo",  "Esme",  "Dario",
});
constexpr auto kNameEndings = std::to_array<const char*>({
    "",
    "Ace",
    "77",
    "Storm",
    "_K",
    "Rocket",
    "10",
    "Blitz",
    "Fox",
    "Spin",
    "23",
    "Dash",
    "Nova",
    "Pro",
    "_FC",
    "Hawk",
    "Turbo",
});
// The two counts share no factor, so stepping through both at once repeats no name before all are used.
static_assert(kNameStems.size() == 47 && kNameEndings.size() == 17);

constexpr auto kMottos = std::to_array<const char*>({
    "Active every day. Come for the cups, stay for the chat.",
    "Friendly crew, serious on match day.",
    "We build the stadium together. Donations welcome!",
    "No pressure, just spins.",
});

// These become keys of Player::trophies, so they have to be spelled like the names of the trophy
// settings.
constexpr auto kCompetitions = std::to_array<const char*>({"LEAGUE", "WORLD_CUP", "LEAGUE_CUP", "SUPER_CUP"});

// Different numbers give different codes: player 0 gets PH40000 and player 3 gets PH40111.
std::string ReferralCode(std::size_t playerNumber) {
    return "PH" + std::to_string(40'000 + 37 * playerNumber);
}

} // namespace

// The team starts outside any league with the amounts for a new registration; Populate overwrites
// both for its clubs.
Team& World::AddTeam(const std::string& name, const std::string& region) {
    Team& team = teams.emplace_back();
    team.id = NewId("team");
    team.name = name;
    team.region = region;
    team.bricks = rules.team().registration().bricks();
    team.coins = rules.team().registration().teamcoins();
    // Entering the facilities at level 0 now lets later code set levels by walking the map.
    for (const auto& facility : rules.team().stadium().facilities())
        team.facilities[facility.id()] = {};
    return team;
}

// Only the id survives; everything else about the player and the account starts again.
void World::ResetPlayer() {
    // This must come before the assignment below, which clears me.team and would leave the old
    // team still listing the player.
    if (me.team)
        me.team->Remove(me);
    Player fresh;
    fresh.id = me.id;
    fresh.referralCode = ReferralCode(0);
    fresh.online = true;
    fresh.lastLogin = now;
    me = fresh;

    account = {};
    account.energy = rules.player().registration().energy();
    account.gems = rules.player().registration().hardcurrency();
    account.energyCap = rules.player().maxenergy();
    account.rechargeSeconds = rules.player().energyeverysec();
    // Energy recharge counts from this moment, so a new account does not receive points for time
    // before it existed.
    account.rechargedAt = account.registeredAt = now;
}

void World::Populate() {
    const auto& regions = rules.general().regions();
    for (const Club& club : kClubs) {
        // Read before AddTeam, so the first club is number 0. With ten teams to a league, numbers
        // 0 to 9 fall into league 0 and 10 to 19 into league 1.
        const int number = static_cast<int>(teams.size());
        Team& team = AddTeam(club.name, club.region);
        team.league = number / rules.oneleague().totalnumberofteam();
        team.description = dice.Pick(kMottos);
        // One team in seven asks for level 15: numbers 6, 13, 20 and so on.
        team.minimalLevel = number % 7 == 6 ? 15 : 1;
        team.bricks = dice.Between(20, 90) * 10;
        team.coins = dice.Between(10, 80) * 50;
        for (auto& entry : team.facilities)
            entry.second.level = dice.Between(0, 6);

        const auto home = std::ranges::find(regions, team.region, &Proto::Settings::CountryRegion::name);
        const int typicalLevel = dice.Between(16, 34);
        for (int size = dice.Between(9, 14); size > 0; --size) {
            const bool local = home != regions.begin() && dice.Percent(70);
            // The first region is "International", which is nobody's country.
            const auto& origin = local ? *home : regions[dice.Between(1, regions.size() - 1)];
            // The lowest possible level is 16 - 12 = 4, so no player starts below level 1.
            team.Add(AddPlayer(origin.code(), typicalLevel + dice.Between(-12, 14)));
        }
        // The last to join is not the captain, because Team::Add made the first one captain and
        // there are at least nine.
        team.members.back()->bot = true;
    }
}

Player& World::AddPlayer(const std::string& country, int level) {
    // Taken before the player is added; name and referral code both derive from it.
    const std::size_t number = players.size();
    Player& player = players.emplace_back();
    player.id = NewId("user");
    // Player 47 is back at the first stem but has ending 47 % 17 = 13, which makes "MikaPro".
    // Names repeat only after 47 * 17 = 799 players.
    player.name =
        std::string(kNameStems.at(number % kNameStems.size())) + kNameEndings.at(number % kNameEndings.size());
    player.referralCode = ReferralCode(number);
    player.country = country;
    player.kitNumber = dice.Between(1, 99);
    player.SetLevel(level);
    player.online = dice.Percent(40);
    // In minutes: a quarter of the players may have been away for up to nine days, the rest for up
    // to five hours.
    const int longestAbsence = dice.Percent(25) ? 9 * 24 * 60 : 5 * 60;
    player.lastLogin = player.online ? now : now - std::chrono::minutes(dice.Between(3, longestAbsence));
    GiveHistory(player);
    return player;
}

// Scales the record with the level, so SetLevel has to run first. At level 24 the total power lies
// between 576 * 2,000 and 576 * 4,000.
void World::GiveHistory(Player& player) {
    const int level = player.level;
    player.totalPower = std::int64_t{level} * level * dice.Between(2'000, 4'000);
    player.totalScore = level * dice.Between(4, 9);
    player.jackpots = dice.Between(level / 2, level * 2);
    player.gamesWon = level * dice.Between(2, 4);
    player.gamesLost = level * dice.Between(1, 3);
    player.seasonDonation = dice.Between(0, level) * 50;
    // Built on top of the season's figure, so the total is never below it.
    player.totalDonation = player.seasonDonation + dice.Between(0, level) * 200;
    player.medals = {dice.Between(0, level / 2), dice.Between(0, level / 2), dice.Between(1, level)};
    for (const char* competition : kCompetitions)
        player.trophies[competition] = {dice.Between(0, level / 12), dice.Between(0, level / 10), dice.Between(0, 2)};
}

void World::MakePlayerVeteran() {
    me.name = "Robin";
    me.SetLevel(24);
    // SetLevel put the player at the start of level 24, which is 138,000. The sum of 142,200 stays
    // short of the 150,000 where level 25 begins.
    me.experience += 4'200;
    GiveHistory(me);
    // Set after GiveHistory, which replaces the trophies of each competition.
    me.trophies["LEAGUE"].gold = 2;
    teams.front().Add(me);
    // Add appoints a captain only when there is none, and Populate has already given this team
    // one.
    teams.front().captain = &me;
    account.tutorialFinished = true;
    account.registeredAt = now - days(110);
    account.joinedTeamAt = now - days(90);
}

void World::FurnishVeteran() {
    account.energy = 85;
    account.gems = 1'250;
    account.gloves = 1;
    account.dailyTasks = {{"spin", 12}, {"spend_energy", 140}, {"Shoot_Shoot_Shoot", 1}, {"Cone_Cone_Cone", 5}};
    account.seasonTasks = {{"login_days", kOpeningSeasonDay}, {"send_gift", 11}, {"Glove_Glove_Glove", 20}};
    account.questPoints = 460;
    // Records the tiers reached with 460 points as granted. Clearing the pending rewards
    // afterwards leaves them as if collected long ago, and they are not granted again.
    GrantPassRewards();
    account.pendingRewards.clear();

    Team& team = MyTeam();
    team.bricks = 1'400;
    team.coins = 3'200;
    // Levels are dealt in the order of the facility ids. There are seven, and `at` throws if the
    // rules have more facilities.
    int facilityNumber = 0;
    for (auto& entry : team.facilities)
        entry.second.level = std::array{4, 3, 2, 1, 0, 2, 3}.at(facilityNumber++);

    GiveGift(Proto::Gift::ENERGY, 15, team.members.at(1));
    GiveGift(Proto::Gift::POWER, 2'500, teams.at(1).captain);
    GiveGift(Proto::Gift::EXP, 300, team.members.at(2));
    GiveGift(Proto::Gift::BOOST_ENERGY, 30, nullptr);
    // Replaces the three days that GiveGift sets.
    account.gifts.front().set_expires(TimeText(now + 9h));

    // The number serves both as team index and as the friend's level, so at least 22 teams must
    // exist. Only the first friend is above level 20.
    for (const int level : {21, 14, 12, 6, 4}) {
        Player& invited = *teams.at(level).members.at(1);
        invited.SetLevel(level);
        account.referrals.push_back({&invited, level > 20});
    }
    WriteChatHistory(team);
}

} // namespace Standin
