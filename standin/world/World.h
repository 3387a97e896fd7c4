#pragma once

#include "standin/Options.h"
#include "standin/world/Account.h"
#include "standin/world/Dice.h"
#include "standin/world/Match.h"

#include <deque>

namespace Standin {

struct ScriptedSpin {
    std::string cards;
    bool shotScores = true;
};

struct Standing {
    const Team* team = nullptr;
    int wins = 0;
    int losses = 0;
    int scored = 0;
    int conceded = 0;
};

/// Everything that the server knows. Its data is open so that a test can arrange and read it. Players, teams and
/// matches are never removed, so pointers to them stay good. The definition is spread over files by concern.
class World {
public:
    static constexpr int kSeason = 7;
    static constexpr int kOpeningSeasonDay = 9;

    World(const Options& options, Instant start);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Proto::Settings::GameSettings rules;
    Dice dice;
    Instant now;
    bool othersAct;
    std::deque<Player> players;
    std::deque<Team> teams;
    std::deque<Match> matches;
    /// The signed-in player.
    Player& me;
    Account account;
    std::deque<ScriptedSpin> scriptedSpins;
    /// Uploaded pictures by file name, and the address of their folder.
    std::map<std::string, std::string> logos;
    std::string logoFolderUrl;

    /// Lets everything happen that is due by `time`.
    void Advance(Instant time);
    int SeasonDay() const;
    std::string NewId(const std::string& kind);

    // Lookups throw a `Refusal` when there is no such thing.
    Player& PlayerById(const std::string& id);
    Team& TeamById(const std::string& id);
    Match& MatchById(const std::string& id);
    std::pair<Match&, Floor&> FloorById(const std::string& id);
    Team& MyTeam();
    /// The own team's live match, else its next one.
    Match& MyMatch();
    int MySide(const Match& match);

    // Population.cpp
    Team& AddTeam(const std::string& name, const std::string& region);
    /// Takes the player out of their team and back to before the tutorial.
    void ResetPlayer();

    // Season.cpp
    Match& AddMatch(Proto::Match::MatchType type, Team& home, Team& away, Instant start);
    /// Adds a match of the own team, at home, against a team of its league.
    Match& AddFriendly(Instant start, Proto::Match::MatchType type = Proto::Match::NATIONAL_CUP);
    /// Gives a new team the league place and the remaining fixtures of a league's last team.
    void AdmitToLeague(Team& team);
    std::vector<Standing> Table(int league) const;

    // MatchPlay.cpp
    /// Draws the line-ups of the floors that are not decided.
    void DrawLineups(Match& match);
    /// Decides the remaining floors at once, whatever the clock says.
    void PlayOut(Match& match);
    int FacilityBonus(const Team& team, Proto::Settings::StadiumFacilityId id) const;
    int LiveBonus(const Team& team) const;

    // Progress.cpp
    /// Adds a pending reward. The reference lasts until the list next changes.
    Proto::Reward::GameReward& Grant(Proto::Reward::RewardType type, int energy, int gems,
                                     const std::map<std::string, std::string>& metadata = {});
    /// Pays a pending reward; one that was claimed before is not paid again.
    const Proto::Reward::GameReward& Claim(const std::string& rewardId);
    void Credit(int energy, int gems);
    void SpendGems(int gems);
    /// A gift without a giver comes from the season pass.
    void GiveGift(Proto::Gift::GiftType type, int value, const Player* giver);
    /// Returns the rewards of the levels reached, which are pending too.
    std::vector<Proto::Reward::GameReward> GainExperience(std::int64_t experience);
    void CountTowardsTasks(const std::string& taskId, int amount = 1);
    void GrantPassRewards();

    // TeamChat.cpp
    void Say(const Player& player, const std::string& text);
    /// A line of the server's own: a term with at most one argument, and the text for a client that lacks the term.
    void Announce(Team& team, Proto::Chat::MessageType type, const std::string& term, const std::string& text,
                  std::string argument = {});
    void WriteChatHistory(Team& team);

private:
    void Populate();
    Player& AddPlayer(const std::string& country, int level);
    void GiveHistory(Player& player);
    void MakePlayerVeteran();
    void FurnishVeteran();

    void DrawLeagues(Instant todaysKickOff);
    void DrawCup(Proto::Match::MatchType type, const std::array<int, 4>& days, int teamStride);
    void DrawSuperCup();
    Instant KickOff(int seasonDay, std::chrono::hours hour) const;
    int SeasonDayAt(Instant time) const;
    void KeepMatchesComing();

    void AdvanceMatch(Match& match);
    void DrawLineup(const Match& match, Floor& floor);
    void DecideNextFloor(Match& match);
    void Finish(Match& match);
    void RewardMatch(const Match& match);
    void RewardStanding(const Match& match);
    void LetOthersSpin(Match& match);

    void RechargeEnergy();
    void ApplyPassReward(const Proto::Reward::GameReward& reward);
    void BeginDay();
    void LetTeammatesChat();

    std::chrono::sys_days _firstSeasonDay;
    std::map<std::string, int> _lastIds;
    /// While the season so far is played, the own team is helped through its cup ties.
    bool _writingHistory = true;
};

/// A count as a 32-bit field can carry it.
int Saturate(std::int64_t value);

} // namespace Standin
