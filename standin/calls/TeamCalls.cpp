/*
 * Answers the team requests by reading and changing the World that is passed in, and keeps no
 * state of its own between calls. Functions that alter a team make their checks first and their
 * changes last, so a refused request should not leave half a change behind. What is reserved to
 * the captain starts with CaptainedTeam, and a second player is looked up through Teammate.
 * Replies that describe a team are built by Record from the current state, which is why it has to
 * run after the changes it is to show.
 */
#include "standin/calls/Calls.h"

#include <algorithm>

namespace Standin::Calls {

namespace {

// Sent as the position of a team outside the leagues. Real positions start at 1, so the two cannot
// be confused.
constexpr int kNotQualified = -1;

// The parameter is an unsigned char because std::tolower is undefined for negative values, which
// bytes above 0x7F would become where char is signed.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// The player must belong to a team, since the captain flag is read through player.team.
void Fill(Proto::Team::TeamPlayer& row, const Player& player) {
    row.set_userid(player.id);
    row.set_username(player.name);
    row.set_online(player.online);
    row.set_level(player.level);
    row.set_captain(player.team->captain == &player);
    row.set_seasonpower(Saturate(player.seasonPower));
    row.set_ftuefinished(true);
    row.set_lastlogin(TimeText(player.lastLogin));
    row.set_experience(Saturate(player.experience));
    row.set_seasonteamcoindonation(player.seasonDonation);
    row.set_overallteamcoindonation(player.totalDonation);
    // The total power travels as text, so unlike the season power it needs no Saturate to fit a
    // number field.
    row.set_overallpower(std::to_string(player.totalPower));
    row.set_country(player.country);
}

void FillLeague(Proto::Team::GetTeamResponse& record, const World& world, const Team& team) {
    // Taking the mutable group before the early return marks it as present in the reply even for a
    // team without a league. Its fields then keep their defaults, as do wins and losses.
    auto& group = *record.mutable_currentleaguegroup();
    record.set_position(kNotQualified);
    if (team.league == Team::kNoLeague)
        return;
    const std::vector<Standing> table = world.Table(team.league);
    // Looks the team up by address. The table must list every team of the league, because the row
    // found is read without a further check. The first row, at index 0, gives position 1.
    const auto row = std::ranges::find(table, &team, &Standing::team);
    record.set_position(static_cast<int>(row - table.begin()) + 1);
    record.set_wins(row->wins);
    record.set_losses(row->losses);
    group.set_leaguegroupid(LeagueGroupId(team.league));
    // The client puts its own edition's name in the place of this one.
    group.set_name("Talsena League " + std::to_string(team.league + 1));
    group.set_numberofteams(static_cast<int>(table.size()));
}

Proto::Team::GetTeamResponse Record(const World& world, const Team& team) {
    Proto::Team::GetTeamResponse record;
    record.set_teamid(team.id);
    record.set_name(team.name);
    record.set_description(team.description);
    record.set_region(team.region);
    record.set_logourl(team.logoUrl);
    record.set_minimallevel(team.minimalLevel);
    record.set_bricks(team.bricks);
    record.set_teamcoins(team.coins);
    record.set_numberofplayers(static_cast<int>(team.members.size()));
    record.set_sumlevel(team.SumLevel());
    record.set_seasonpower(Saturate(team.SeasonPower()));
    record.set_currentworldcupgroupid(CupGroupId(world, team, Proto::Match::WORLD_CUP));
    record.set_currentleaguecupgroupid(CupGroupId(world, team, Proto::Match::LEAGUE_CUP));
    record.set_currentsupercupgroupid(CupGroupId(world, team, Proto::Match::SUPER_CUP));
    FillLeague(record, world, team);
    for (const Player* member : team.members)
        Fill(*record.add_players(), *member);
    // The presence of constructionEnd is the whole construction state. It isn't compared with the
    // current time here, so a facility is reported as under construction until the value is
    // cleared.
    for (const auto& [id, facility] : team.facilities) {
        auto& entry = *record.add_stadiumfacilities();
        entry.set_id(id);
        entry.set_level(facility.level);
        entry.set_status(facility.constructionEnd ? Proto::Team::CONSTRUCTION : Proto::Team::READY);
        if (facility.constructionEnd)
            entry.set_constructionend(TimeText(*facility.constructionEnd));
    }
    return record;
}

// With a maximum of 30, a team of 29 has room and a team of 30 has none. std::ssize keeps the
// comparison between signed numbers.
bool HasRoom(const World& world, const Team& team) {
    return std::ssize(team.members) < world.rules.team().maximumplayers();
}

// Compares addresses, so the captain pointer has to refer to world.me itself and not to a copy of
// the player.
Team& CaptainedTeam(World& world) {
    Team& team = world.MyTeam();
    Require(team.captain == &world.me, Code::PermissionDenied, "Only the captain may do that");
    return team;
}

// Excludes the caller, so a captain can neither kick nor appoint himself. Two players without a
// team would pass the team comparison, so callers go through CaptainedTeam first.
Player& Teammate(World& world, const std::string& userId) {
    Player& player = world.PlayerById(userId);
    Require(player.team == world.me.team && &player != &world.me, Code::InvalidArgument,
            "That is no teammate of yours");
    return player;
}

Facility& FacilityOf(Team& team, Proto::Settings::StadiumFacilityId id) {
    // Without this check, at would throw std::out_of_range, which the game service does not turn
    // into a status as it does a Refusal.
    Require(team.facilities.contains(id), Code::NotFound, "There is no such facility");
    return team.facilities.at(id);
}

// Callers pass the level they want to reach. A level that the rules do not list counts as past the
// end: if they stop at 3, asking for 4 is refused. The result refers into world.rules and holds
// only as long as those stay unchanged.
const Proto::Settings::StadiumFacilityLevel& LevelRules(const World& world, Proto::Settings::StadiumFacilityId id,
                                                        int level) {
    for (const auto& facility : world.rules.team().stadium().facilities()) {
        for (const auto& entry : facility.levels()) {
            if (facility.id() == id && entry.level() == level)
                return entry;
        }
    }
    throw Refusal(Code::FailedPrecondition, "The facility is at its highest level");
}

// Takes 64 bits so that a price computed by multiplication arrives whole. For a price that isn't
// negative, the check has already bounded it by team.coins, an int, so the cast loses nothing.
void SpendCoins(Team& team, std::int64_t coins) {
    Require(team.coins >= coins, Code::FailedPrecondition, "Not enough team coins");
    team.coins -= static_cast<int>(coins);
}

// Shared by CreateTeam and JoinTeam, which have done all the checks by then. The announcement
// comes last, when the player is already a member.
void Enter(World& world, Team& team) {
    world.WriteChatHistory(team);
    team.Add(world.me);
    world.account.joinedTeamAt = world.now;
    world.Announce(team, Proto::Chat::TEAM_MANAGER, "joined", "{0} joined the team.", world.me.name);
}

} // namespace

Proto::Team::GetTeamResponse GetTeam(World& world, const Proto::Team::GetTeamRequest& request) {
    return Record(world, world.TeamById(request.teamid()));
}

Proto::Team::SearchTeamResponse SearchTeam(World& world, const Proto::Team::SearchTeamRequest& request) {
    Proto::Team::SearchTeamResponse reply;
    for (const Team& team : world.teams) {
        // Matches any part of the name regardless of case, so "oRt" finds "North". An empty search
        // text is found in every name and lists all teams.
        if (Lower(team.name).find(Lower(request.name())) != std::string::npos)
            *reply.add_teams() = Record(world, team);
    }
    return reply;
}

Proto::Team::ListTransferTeamResponse ListTransferTeam(World& world, const Empty&) {
    Proto::Team::ListTransferTeamResponse reply;
    *reply.mutable_teamsettings() = world.rules.team();
    for (const Team& team : world.teams) {
        // Suggests teams that are in a league and that JoinTeam would accept: not the player's
        // own, not full, and with a minimal level the player has reached.
        const bool suits = &team != world.me.team && team.league != Team::kNoLeague && HasRoom(world, team) &&
                           team.minimalLevel <= world.me.level;
        // The limit counts the teams already added, so the first suitable ones in the order of
        // world.teams win and the rest of the loop adds nothing.
        if (suits && reply.teams_size() < world.rules.team().transfer().numberofsuggestions())
            *reply.add_teams() = Record(world, team);
    }
    return reply;
}

Proto::Team::GetTeamResponse CreateTeam(World& world, const Proto::Team::CreateTeamRequest& request) {
    const auto& regions = world.rules.general().regions();
    // Refuses a name made of spaces alone as well as an empty one.
    Require(request.name().find_first_not_of(' ') != std::string::npos, Code::InvalidArgument, "The name is missing");
    Require(std::ranges::count(regions, request.region(), &Proto::Settings::CountryRegion::name) > 0,
            Code::InvalidArgument, "There is no such region");
    // Names are compared without case, so "Foxes" blocks "FOXES".
    Require(
        std::ranges::none_of(world.teams, [&](const Team& team) { return Lower(team.name) == Lower(request.name()); }),
        Code::AlreadyExists, "This name is taken");
    // Payment comes after the checks and before the team exists, so a refused payment leaves no
    // team behind.
    world.SpendGems(world.rules.team().newteamcost());

    Team& team = world.AddTeam(request.name(), request.region());
    team.description = request.description();
    Enter(world, team);
    // Has to precede Record, which reads team.league for the position and the group in the reply.
    world.AdmitToLeague(team);
    return Record(world, team);
}

/// The client translates the detail of a refusal.
Empty JoinTeam(World& world, const Proto::Team::JoinTeamRequest& request) {
    Team& team = world.TeamById(request.teamid());
    Require(&team != world.me.team, Code::AlreadyExists, "server.teamJoin.member");
    // The order of the checks decides which reason the player sees. A full team that also asks for
    // a higher level is reported as full.
    Require(HasRoom(world, team), Code::ResourceExhausted, "server.teamJoin.full");
    Require(world.me.level >= team.minimalLevel, Code::FailedPrecondition, "server.teamJoin.level");
    Enter(world, team);
    return {};
}

Empty LeaveMyTeam(World& world, const Empty&) {
    // The reference is taken before the removal because the announcement still needs the team that
    // the player has just left.
    Team& team = world.MyTeam();
    team.Remove(world.me);
    world.Announce(team, Proto::Chat::TEAM_MANAGER, "left", "{0} left the team.", world.me.name);
    return {};
}

Empty KickPlayer(World& world, const Proto::Team::KickPlayerRequest& request) {
    Team& team = CaptainedTeam(world);
    Player& player = Teammate(world, request.userid());
    team.Remove(player);
    // Uses the same key and text as LeaveMyTeam, so the chat does not tell a kick from a
    // departure.
    world.Announce(team, Proto::Chat::TEAM_MANAGER, "left", "{0} left the team.", player.name);
    return {};
}

Empty SetCaptain(World& world, const Proto::Team::SetCaptainRequest& request) {
    Team& team = CaptainedTeam(world);
    // From here on the caller fails the check in CaptainedTeam, so a second appointment has to
    // come from the new captain.
    team.captain = &Teammate(world, request.userid());
    world.Announce(team, Proto::Chat::TEAM_MANAGER, "captain", "{0} is the new captain.", team.captain->name);
    return {};
}

Proto::Team::GetTeamResponse ChangeMinLevelForTeam(World& world,
                                                   const Proto::Team::ChangeMinLevelForTeamRequest& request) {
    Team& team = CaptainedTeam(world);
    Require(request.level() > 0, Code::InvalidArgument, "The level must be positive");
    // Applies to later joins and suggestions. Members below the new level stay in the team.
    team.minimalLevel = request.level();
    return Record(world, team);
}

Proto::Team::UploadStatus ChangeTeamLogo(World& world, const Proto::Team::FileChunk& picture) {
    Team& team = CaptainedTeam(world);
    // The kind of picture is told from its first bytes, and the file extension below follows from
    // the result.
    const bool png = picture.content().starts_with("\x89PNG");
    Require(png || picture.content().starts_with("\xFF\xD8\xFF"), Code::InvalidArgument,
            "The logo must be a PNG or JPEG picture");
    // Comes after the format check, so a refused picture costs nothing, and before the picture is
    // stored, so an unpaid one is not kept.
    SpendCoins(team, world.rules.team().logouploadteamcoincost());

    const std::string fileName = world.NewId("logo") + (png ? ".png" : ".jpg");
    // The key in world.logos is the same file name that ends the URL, so a lookup by the last part
    // of the URL finds the picture.
    world.logos[fileName] = picture.content();
    team.logoUrl = world.logoFolderUrl + fileName;
    Proto::Team::UploadStatus reply;
    reply.set_success(true);
    reply.set_url(team.logoUrl);
    return reply;
}

// Open to every member, not just the captain.
Empty BuyTeamCoins(World& world, const Proto::Team::BuyTeamCoinsRequest& request) {
    Team& team = world.MyTeam();
    Require(request.hardcurrency() > 0, Code::InvalidArgument, "The amount must be positive");
    world.SpendGems(request.hardcurrency());
    // Widened before the multiplication, since 3,000,000 times 1,000 would already overflow an
    // int.
    const std::int64_t coins =
        std::int64_t{request.hardcurrency()} * world.rules.team().stadium().teamcoinperhardcurrency();
    // The same amount goes to the team's balance and to both donation totals of the player. The
    // addition is done in 64 bits, and Saturate brings the sum back to an int.
    for (int* sum : {&team.coins, &world.me.seasonDonation, &world.me.totalDonation})
        *sum = Saturate(*sum + coins);
    return {};
}

Empty LevelUpFacility(World& world, const Proto::Team::LevelUpFacilityRequest& request) {
    Team& team = CaptainedTeam(world);
    Facility& facility = FacilityOf(team, request.id());
    // One construction at a time for the whole team, which also refuses a second order for the
    // same facility.
    Require(std::ranges::none_of(team.facilities,
                                 [](const auto& entry) { return entry.second.constructionEnd.has_value(); }),
            Code::FailedPrecondition, "Another construction is under way");
    const auto& next = LevelRules(world, request.id(), facility.level + 1);
    Require(team.bricks >= next.brickprice(), Code::FailedPrecondition, "Not enough bricks");
    team.bricks -= next.brickprice();
    // The level stays as it is for now. With 90 minutes to build, an order at 10:00 sets the end
    // to 11:30.
    facility.constructionEnd = world.now + std::chrono::minutes(next.minutestobuild());
    return {};
}

Empty SpeedupFacility(World& world, const Proto::Team::SpeedupFacilityRequest& request) {
    Team& team = CaptainedTeam(world);
    Facility& facility = FacilityOf(team, request.id());
    if (!facility.constructionEnd)
        throw Refusal(Code::FailedPrecondition, "The facility is not under construction");
    // A minute that has begun is charged in full: 61 seconds left count as 2 minutes, which at 5
    // coins a minute cost 10.
    const auto remaining = std::chrono::ceil<std::chrono::minutes>(*facility.constructionEnd - world.now);
    SpendCoins(team, remaining.count() * world.rules.team().stadium().teamcoinperminute());
    facility.CompleteConstruction();
    return {};
}

// Sends the whole chat as one page, whatever the request asks for, so the page size equals the
// number of messages. A player without a team gets an empty list.
Proto::Chat::ListMessagesResponse ListMessages(World& world, const Proto::Chat::ListMessagesRequest&) {
    Proto::Chat::ListMessagesResponse reply;
    if (const Team* team = world.me.team)
        reply.mutable_messages()->Add(team->chat.begin(), team->chat.end());
    reply.set_pagesize(reply.messages_size());
    return reply;
}

} // namespace Standin::Calls
