/*
 * Chooses a popup by the reward's type, fills it from the reward's fields and text metadata, and
 * has PopupManager open it. DisplayRewards queues one bound DisplayReward call per reward; that
 * calls Show, which branches to a function for each kind of popup. Missing metadata mostly falls
 * back to a default, whereas an unreadable number in Integer or TruncatedNumber throws
 * MalformedMetadata, which DisplayReward catches. Team, profile and settings are read from
 * StateManager when the popup is made, not when the reward is queued.
 */
#include "network/RewardsManager.h"

#include "engine/time/Random.h"
#include "network/Saturate.h"
#include "network/StateManager.h"
#include "proto/EnumNames.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/format/Numbers.h"
#include "ui/meta/seasonpass/RewardTab.h"
#include "ui/shell/ads/AdManager.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/popups/rewards/VictoryPopup.h"
#include "ui/shell/util/Collections.h"
#include "ui/shell/util/StadiumExtensionsUtil.h"

#include <limits>

namespace Network {

using Proto::Reward::GameReward;
using UI::Term;
using UI::Popup::MatchResult;
using UI::Popup::PopupManager;

namespace {

// The scores that are made up when the server sends none.
constexpr int kLowestHomeScore = 3;
// Both limits are inclusive, hence the + 1 where they are passed to Range. The away limit is the
// higher one, so a made-up home score of 9 still leaves 10 and 11 for an away win.
constexpr int kHighestHomeScore = 9;
constexpr int kHighestAwayScore = 11;

// A type of its own lets DisplayReward skip a reward with bad metadata without swallowing other
// exceptions.
class MalformedMetadata : public std::runtime_error {
public:
    MalformedMetadata(const char* key, const QString& text)
        : std::runtime_error(fmt::format("\"{0}\" is not a number: {1}", key, text)) {}
};

QStringList Keys(const GameReward& reward) {
    QStringList keys;
    for (const auto& entry : reward.rewardmetadata())
        keys.append(Engine::ToQt(entry.first));
    return keys;
}

std::optional<QString> Text(const GameReward& reward, const char* key) {
    const auto entry = reward.rewardmetadata().find(key);
    return entry == reward.rewardmetadata().end() ? std::nullopt : std::optional(Engine::ToQt(entry->second));
}

QString TextOrEmpty(const GameReward& reward, const char* key) {
    return Text(reward, key).value_or(QString());
}

// An absent key gives nullopt, but a key with unreadable text throws. A caller's `value_or`
// therefore covers absence only.
std::optional<int> Integer(const GameReward& reward, const char* key) {
    const std::optional<QString> text = Text(reward, key);
    if (!text)
        return std::nullopt;
    if (const std::optional<int> number = UI::Numbers::ParseInt(*text))
        return number;
    throw MalformedMetadata(key, *text);
}

// Accepts decimals and cuts them towards zero: "2.9" gives 2 and "-2.9" gives -2. An absent key
// counts as 0.
int TruncatedNumber(const GameReward& reward, const char* key) {
    const QString text = Text(reward, key).value_or("0");
    bool readable = false;
    const double number = QLocale::c().toDouble(text, &readable);
    // The comparison is negated so that NaN, for which it is false, is rejected too. Converting a
    // double outside int's range would be undefined behaviour.
    if (!readable || !(std::abs(number) <= std::numeric_limits<int>::max()))
        throw MalformedMetadata(key, text);
    return static_cast<int>(number);
}

QString Id(const GameReward& reward) {
    return Engine::ToQt(reward.rewardid());
}

void ShowLevelUp(const GameReward& reward) {
    std::optional<int> level = Integer(reward, "level");
    // Without a level in the metadata the popup shows the one after the profile's: 41 becomes 42.
    // The sum is formed in 64 bits, so the highest int stays where it is instead of overflowing.
    if (!level)
        level = Saturate(StateManager::Instance().GetUserProfile()->level() + 1LL);
    PopupManager::Instance().CreateNewLvlPopup(*level, reward.rewardedhardcurrency(), reward.rewardedenergy(),
                                               Id(reward));
}

void ShowSeasonPassLevel(const GameReward& reward) {
    const QString rewardText = UI::Meta::RewardTab::GenerateRewardText(TruncatedNumber(reward, "value"),
                                                                       TextOrEmpty(reward, "type"), Qt::AlignHCenter);
    PopupManager::Instance().CreateSeasonPassUpPopup(Id(reward), Text(reward, "order").value_or("UNKNOWN"), rewardText);
}

/// Nothing without a team or a maintenance facility.
int BrickBonus() {
    const TeamPtr team = StateManager::Instance().GetPlayerTeam();
    if (!team)
        return 0;
    const auto& stadium = StateManager::Instance().GetGameSettings().team().stadium();
    const auto* own = UI::StadiumExtensionsUtil::GetById(team->stadiumfacilities(), Proto::Settings::MAINTENANCE);
    const auto* rule = UI::StadiumExtensionsUtil::GetById(stadium.facilities(), Proto::Settings::MAINTENANCE);
    // A level of 3 with a bonus of 5 per level gives 15. Either pointer is null if its list has no
    // such facility. The product is formed in 64 bits and only then limited to int.
    return own && rule ? Saturate(qint64{own->level()} * rule->rewardbonuseverylevel()) : 0;
}

bool MyTeamIsHome(const GameReward& reward) {
    const StateManager& state = StateManager::Instance();
    // Without the team check, an empty own id would match a reward that lacks "homeTeamId".
    return state.GetPlayerTeam() && state.GetPlayerTeamID() == TextOrEmpty(reward, "homeTeamId");
}

MatchResult ReadMatchResult(const GameReward& reward) {
    using Engine::Random::Range;
    // A missing "winner" compares unequal and so counts as an away win when scores are made up.
    const bool homeWon = Text(reward, "winner") == "HOME";
    const int homeScore = Integer(reward, "homeTeamScore").value_or(Range(kLowestHomeScore, kHighestHomeScore + 1));
    // Keeps the made-up score in line with the winner. With 5 for the home side, a home win draws
    // 0 to 4 and an away win 6 to 11. It is used only if the server sent no away score.
    const int madeUpAwayScore = homeWon ? Range(0, homeScore) : Range(Saturate(homeScore + 1LL), kHighestAwayScore + 1);
    return {.homeTeamName = TextOrEmpty(reward, "homeTeamName"),
            .awayTeamName = TextOrEmpty(reward, "awayTeamName"),
            .homeScore = homeScore,
            .awayScore = Integer(reward, "awayTeamScore").value_or(madeUpAwayScore),
            .homeRegion = TextOrEmpty(reward, "homeRegion"),
            .awayRegion = TextOrEmpty(reward, "awayRegion"),
            .energy = reward.rewardedenergy(),
            .gems = reward.rewardedhardcurrency(),
            .bricks = Integer(reward, "bricks").value_or(0),
            .brickBonus = BrickBonus(),
            .myTeamIsHome = MyTeamIsHome(reward)};
}

// Takes the result by value, since it changes the copy. Reusing the first popup's result keeps
// made-up scores the same in both popups; reading the metadata again would draw new ones.
void ShowDoubledResult(const GameReward& reward, MatchResult result) {
    result.doubled = true;
    result.myTeamIsHome = MyTeamIsHome(reward);
    PopupManager::Instance().CreateMatchResultPopup(result, std::nullopt, {});
}

void ShowMatchResult(const GameReward& reward) {
    // Each count suppresses one match popup and is used up by it, before any metadata is read.
    if (StateManager::bypassRewardCheck > 0) {
        --StateManager::bypassRewardCheck;
        return;
    }

    const MatchResult result = ReadMatchResult(reward);
    // The callback must exist before the popup it is to destroy, so both share this holder, which
    // is filled once the popup has been created. The QPointer inside turns null if the popup goes
    // away first.
    const auto first = std::make_shared<QPointer<QQuickItem>>();
    // Captures copies of the reward and the result, because the player may ask for the double long
    // after this function has returned.
    const auto claimDouble = [=] {
        // The ad manager lives with the game scene; the entry and registration scenes can show this popup as well.
        auto* ads = Engine::TryFindOfType<UI::Ads::AdManager>();
        if (!ads)
            return Engine::Log::Warning("No video can double the reward outside the game scene.");
        ads->LaunchDoubleMatchRewardAd(Id(reward), [=] {
            Engine::Destroy(*first);
            ShowDoubledResult(reward, result);
        });
    };
    *first = PopupManager::Instance().CreateMatchResultPopup(result, reward, claimDouble)->Item();
}

void ShowGeneric(const GameReward& reward, const std::optional<QString>& text) {
    // Lower-casing makes the comparison ignore case, so "Purchase Commission" matches as well.
    if (text && text->toLower() == "purchase commission") {
        PopupManager::Instance().CreatePurchaseCommissionPopup(Id(reward), reward.rewardedhardcurrency());
        return;
    }
    PopupManager::Instance().CreateGenericRewardPopup(text.value_or(Term("misc.popups.generic.yourReward")),
                                                      reward.rewardedhardcurrency(), reward.rewardedenergy(),
                                                      Id(reward));
}

QString PositionSuffix(int position) {
    return UI::LocalizationManager::Instance().getPositionSuffix(position);
}

QString SeasonTitle(const GameReward& reward) {
    const std::optional<int> position = Integer(reward, "position");
    // Without a position the server's own text is the title. An unreadable position throws, and
    // the reward is skipped.
    if (!position)
        return TextOrEmpty(reward, "text");
    return UI::Format("{0} {1}{2} {3}", Term("misc.popups.generic.seasonFinished.finished0"),
                      TextOrEmpty(reward, "position"), PositionSuffix(*position), Term("misc.rewards"));
}

// Reads either a number or the name of a round, so "_3" and "3" both give 3. The parameter is a
// copy because the underscores are removed in place. Text that is neither gives the default
// position and does not throw.
int CupPosition(QString text) {
    text.remove('_');
    if (const std::optional<int> number = UI::Numbers::ParseInt(text))
        return *number;
    return Proto::FromNameInCode<Proto::Match::CupPositionRound>(Engine::ToStd(text))
        .value_or(Proto::Match::CUP_POSITION_DEFAULT);
}

QString WorldCupTitle(const GameReward& reward) {
    const bool complete = UI::ContainsMultipleStrings(Keys(reward), {"awayTeamId", "homeTeamId", "position", "winner"});
    const int position = CupPosition(TextOrEmpty(reward, "position"));
    if (!complete || position < Proto::Match::CUP_FIRST)
        return Term("misc.popups.worldCup.error");
    // The order of the checks matters: positions from first to fourth get a place title, and just
    // the later ones are judged by who won the match. Position 2 shows the place text, "2" and its
    // suffix.
    if (position <= Proto::Match::CUP_FOURTH)
        return Term("misc.popups.worldCup.place") + QString::number(position) + PositionSuffix(position);

    const QString ownTeamId = Engine::ToQt(StateManager::Instance().GetUserProfile()->currentteamid());
    const auto winner = Text(reward, "winner");
    // The player's team advanced only if it stood on the winning side. With "AWAY" as winner, the
    // own id has to equal "awayTeamId".
    const bool advanced = (winner == "HOME" && ownTeamId == Text(reward, "homeTeamId")) ||
                          (winner == "AWAY" && ownTeamId == Text(reward, "awayTeamId"));
    return Term(advanced ? "misc.popups.worldCup.advance" : "misc.popups.worldCup.out");
}

void ShowStanding(const GameReward& reward, const QString& title) {
    PopupManager::Instance().CreateSeasonRewardPopup(title, reward.rewardedenergy(), reward.rewardedhardcurrency(),
                                                     Id(reward), Proto::Reward::SEASON);
}

void ShowReferral(const GameReward& reward) {
    Engine::Log::Info("REFERRALS: Rendering reward popup");
    // The level and the amount shown come from the game settings, not from the reward.
    const auto& referrals = StateManager::Instance().GetGameSettings().referrals();
    PopupManager::Instance().CreateReferralsRewardPopup(Id(reward), referrals.referrerrewards().minlevelforreward(),
                                                        referrals.hardcurrencyforreferral());
}

void Show(const GameReward& reward) {
    switch (reward.type()) {
    case Proto::Reward::REWARD_TYPE_DEFAULT:
        return;
    case Proto::Reward::LEVEL_UP:
        return ShowLevelUp(reward);
    case Proto::Reward::SP_ENERGY_CAP:
    case Proto::Reward::SP_ENERGY_RECHARGE:
    case Proto::Reward::SP_POWER_VALUE:
    case Proto::Reward::SP_ENERGY_VALUE:
    case Proto::Reward::SP_HARD_CURRENCY:
    case Proto::Reward::SP_EXP_PERCENTAGE:
    case Proto::Reward::SP_LEVEL_UP:
        return ShowSeasonPassLevel(reward);
    case Proto::Reward::AFTER_MATCH:
        return ShowMatchResult(reward);
    case Proto::Reward::GENERIC:
        return ShowGeneric(reward, Text(reward, "text"));
    case Proto::Reward::SEASON:
        return ShowStanding(reward, SeasonTitle(reward));
    case Proto::Reward::WORLD_CUP:
        return ShowStanding(reward, WorldCupTitle(reward));
    case Proto::Reward::REFERRAL:
        return ShowReferral(reward);
    // A type this client doesn't know still gets a popup, with the default title, so that its
    // reward can be claimed.
    default:
        ShowGeneric(reward, std::nullopt);
        Engine::Log::Warning("Unknown reward type was detected.");
    }
}

} // namespace

void RewardsManager::DisplayReward(const GameReward& reward) {
    // Numbers are parsed before a popup is created, so a skipped reward leaves no half-filled
    // popup behind.
    try {
        Show(reward);
    } catch (const MalformedMetadata& fault) {
        Engine::Log::Error("Reward {0} is skipped: {1}", reward.rewardid(), fault.what());
    }
}

void RewardsManager::DisplayRewards(const google::protobuf::RepeatedPtrField<GameReward>& rewards) {
    if (rewards.empty())
        return;
    std::vector<std::function<void()>> shows;
    for (const GameReward& reward : rewards)
        shows.emplace_back(Engine::Bind(this, [this, reward] { DisplayReward(reward); }));
    PopupManager::Instance().ShowInTurn(std::move(shows));
}

} // namespace Network
