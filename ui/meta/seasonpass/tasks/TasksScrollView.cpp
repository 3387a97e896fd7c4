/*
 * Builds the task list of the season pass page: a daily section and a season section, each a
 * divider with its time left followed by rows of cells. Every render discards the old list and
 * joins the profile's progress with the rules in the game settings by task id. Daily tasks are
 * taken from the profile, while season tasks are taken from the settings, so that unlocked ones
 * without progress appear too. The season's time left comes from the static span that HeaderRemote
 * maintains.
 */
#include "ui/meta/seasonpass/tasks/TasksScrollView.h"

#include "engine/Text.h"
#include "engine/time/WallClock.h"
#include "engine/widgets/Label.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/match/hub/TopButtonsSeasonPassTicket.h"
#include "ui/meta/seasonpass/HeaderRemote.h"
#include "ui/meta/seasonpass/ProfileRefresh.h"
#include "ui/meta/seasonpass/tasks/Quest.h"

namespace UI::Meta {
namespace {

using Proto::Profile::SeasonPassTaskProgress;

constexpr std::size_t kDailyTasksPerRow = 3;
constexpr std::size_t kSeasonTasksPerRow = 2;
constexpr double kSeasonRowExtraHeight = 175;
// Goal of a task without usable rules. It keeps such a task in progress until its count reaches
// this number.
constexpr int kUnknownTarget = 9999;

struct TaskRules {
    QString title;
    int target = kUnknownTarget;
    int points = 0;
};

const auto& PassSettings() {
    return Network::StateManager::Instance().GetGameSettings().seasonpass();
}

/// A task that the settings name twice is as unknown as one that they lack.
template <typename Settings>
TaskRules RulesOf(const std::string& id, const Settings& settings) {
    const auto hasId = [&id](const auto& setting) { return setting.id() == id; };
    // Without exactly one match the defaults apply: no title, 0 points and the unknown goal.
    if (std::count_if(settings.begin(), settings.end(), hasId) != 1)
        return {};
    const auto& setting = *std::find_if(settings.begin(), settings.end(), hasId);
    // An id that TaskTitle does not know yields an empty title but keeps its goal and points.
    return {TasksScrollView::TaskTitle(Engine::ToQt(id), setting.count()).value_or(QString()), setting.count(),
            setting.questpoints()};
}

std::vector<SeasonPassTaskProgress> UnlockedSeasonTasks(const Proto::Profile::GetMyProfileResponse& profile) {
    const auto& known = profile.spseasonprogress();
    std::vector<SeasonPassTaskProgress> tasks;
    for (const auto& setting : PassSettings().seasontasks()) {
        // A task is available from its unlock day on: on day 8, tasks with unlock days 1 and 8 are
        // listed and one with 15 is not.
        if (setting.unlockday() > profile.currentseasonday())
            continue;
        const auto progress =
            std::find_if(known.begin(), known.end(), [&](const auto& entry) { return entry.id() == setting.id(); });
        // A copy goes into the list, so setting the id leaves the profile alone. A task without
        // progress starts from an empty entry, which needs the id for the later lookup of its
        // rules.
        tasks.push_back(progress == known.end() ? SeasonPassTaskProgress() : *progress);
        tasks.back().set_id(setting.id());
    }
    return tasks;
}

// Days turn over at midnight UTC, so the time is converted before its date is taken. At 21:30 UTC,
// 2 hours 30 minutes are left, whatever the player's local date.
QString TimeToDailyReset() {
    const QDateTime now = Engine::WallClock::Now().toUTC();
    const TimeSpan left = TimeSpan::Between(now, now.date().addDays(1).startOfDay(Qt::UTC));
    return Times::HoursMinutesMarks(left);
}

QString DaysToSeasonEnd() {
    // A season that is over has a negative span and shows 0 days.
    const int days = std::max(HeaderRemote::SpanToEndOfSeason().days, 0);
    return QString::number(days) + LocalizationManager::Instance().getDayPlurals(days);
}

} // namespace

// Most counted tasks put the number directly before the translated text, so any space between them
// must come from the translation. Spending energy puts it between two terms, and the login task
// leaves it out. Unknown ids give no title.
std::optional<QString> TasksScrollView::TaskTitle(const QString& id, int value) {
    static const QStringList kCountedDaily{"spin", "Shoot_Shoot_Shoot", "Cone_Cone_Cone", "Bag_Bag_Bag",
                                           "Power_Power_Power"};
    static const QStringList kCountedInSeason{"send_gift", "Glove_Glove_Glove", "TAL_SE_NA"};

    if (kCountedDaily.contains(id))
        return QString::number(value) + Term("game.seasonPassScreen.tasks.daily." + id);
    if (kCountedInSeason.contains(id))
        return QString::number(value) + Term("game.seasonPassScreen.tasks.season." + id);
    if (id == "spend_energy")
        return Format("{0} {1} {2}", Term("game.seasonPassScreen.tasks.daily.spend_energy0"), value,
                      Term("misc.energy"));
    if (id == "login_days")
        return Term("game.seasonPassScreen.tasks.season.login_days");
    return std::nullopt;
}

void TasksScrollView::Created() {
    // Nothing is drawn until the refresh succeeds; if it fails, the list stays as it was.
    Match::TopButtonsSeasonPassTicket::OnSeasonPassScreenShow.Subscribe(
        this, [this] { RefreshProfile(this, [this] { Render(); }); });
    LocalizationManager::OnRenderTexts.Subscribe(this, [this] {
        if (_rendered)
            Render();
    });
}

void TasksScrollView::Render() {
    _rendered = true;
    Engine::Log::Warning("Rendering tasks!");
    const Network::ProfilePtr profile = Network::StateManager::Instance().GetUserProfile();
    Engine::DestroyChildren(Content());

    // Copied into a vector because CreateSection takes a span, which needs its elements side by
    // side in memory.
    const std::vector<TaskProgress> daily(profile->spdailyprogress().begin(), profile->spdailyprogress().end());
    CreateSection(TimeToDailyReset(), daily, true);
    CreateSection(DaysToSeasonEnd(), UnlockedSeasonTasks(*profile), false);
}

void TasksScrollView::CreateSection(const QString& timeLeft, std::span<const TaskProgress> tasks, bool daily) {
    QQuickItem* divider = Engine::Instantiate(daily ? _prfDailyDivider : _prfSeasonDivider, Content());
    Engine::Find<Engine::Label>(divider, "Time")->SetText(timeLeft);

    const std::size_t perRow = daily ? kDailyTasksPerRow : kSeasonTasksPerRow;
    // The last row takes what remains: 7 daily tasks make rows of 3, 3 and 1. Without tasks only
    // the divider is made.
    for (std::size_t first = 0; first < tasks.size(); first += perRow)
        CreateTabsLine(tasks.subspan(first, std::min(perRow, tasks.size() - first)), daily);
}

void TasksScrollView::CreateTabsLine(std::span<const TaskProgress> tasks, bool daily) {
    QQuickItem* row = Engine::Instantiate(_prfTabOfTabs, Content());
    if (!daily)
        row->setHeight(row->height() + kSeasonRowExtraHeight);
    for (const TaskProgress& task : tasks)
        CreateTab(task, daily, row);
}

void TasksScrollView::CreateTab(const TaskProgress& task, bool daily, QQuickItem* row) {
    // The flag picks the settings list to search, so an id is looked up only among tasks of its
    // own kind.
    const TaskRules rules =
        daily ? RulesOf(task.id(), PassSettings().dailytasks()) : RulesOf(task.id(), PassSettings().seasontasks());
    auto* quest =
        Engine::Instantiate<Quest>(daily ? _prfDailyTab : _prfSeasonTab, row, {{"taskId", Engine::ToQt(task.id())}});

    // With a goal of 5, a count of 4 is in progress. At 5 the done mark appears, and its text says
    // processing until the entry is marked as processed.
    if (task.count() < rules.target) {
        quest->SetBottomText({});
        quest->SetQuestState(Quest::State::InProgress);
    } else {
        quest->SetBottomText(Term(task.processed() ? "misc.finished" : "game.seasonPassScreen.tasks.processing"));
        quest->SetQuestState(Quest::State::Claimed);
    }
    quest->SetTitle(rules.title);
    quest->SetReward(rules.points);
    quest->SetProgress(task.count(), rules.target);
}

} // namespace UI::Meta
