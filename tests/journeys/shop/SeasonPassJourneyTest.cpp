#include "engine/time/WallClock.h"
#include "engine/widgets/Fonts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "tests/journeys/shop/ShopTest.h"
#include "tests/support/LineOrder.h"
#include "tests/support/LookSteps.h"
#include "tests/support/TeamSteps.h"
#include "ui/localization/format/Times.h"

namespace {

using Engine::Picture;
using Proto::Settings::SeasonPassSetting;
using Standin::World;
using testing::ElementsAre;
using Testing::TeamSteps::Column;
using Testing::TeamSteps::TapAndSettle;

class SeasonPass : public Testing::ShopTest {
protected:
    using ShopTest::ShopTest;

    // Changes the rules in the server's world, not in the client. Callers do this before
    // StartGame, so that the game loads the edited pass.
    void EditPass(const std::function<void(SeasonPassSetting&)>& edit) {
        Server().WithWorld([&](World& world) { edit(*world.rules.mutable_seasonpass()); });
    }

    // Goes by way of the home page, where the ticket is, so it also serves to reopen the pass from
    // within itself, as the loops below do.
    void OpenPass() {
        TapAndSettle(*this, "BottomBar/HomeButton");
        TapAndSettle(*this, "SeasonPassTicket/Ticket");
    }

    // Rows count from zero. value() gives a null item instead of asserting when the row does not
    // exist.
    QQuickItem* InRow(int row, const QString& part) { return Engine::Find(All("RewardRow").value(row), part); }
    QString PictureOf(QQuickItem* item) { return Get<Picture>(item)->Source().fileName(); }
};

class SeasonPassInEdition : public SeasonPass, public testing::WithParamInterface<Config::GameType> {
protected:
    SeasonPassInEdition() : SeasonPass(GetParam()) {}
};

TEST_P(SeasonPassInEdition, IsOfferedBoughtAndUnlocked) {
    const bool onIce = GetParam() == Config::GameType::Drovaline;
    StartGame();
    TapAndSettle(*this, "SeasonPassTicket/Button");
    EXPECT_EQ(Text("BuyPopup/Season"), "Season " + QString::number(State().GetUserProfile()->currentseason()));
    EXPECT_EQ(Text("BuyPopup/Buy"), "9.99 EUR");
    Screenshot("pass-offer");
    Tap("BuyPopup/Close");
    EXPECT_EQ(Text("Head/Level"), "5");
    EXPECT_THAT(Texts(InRow(0, "Level")), ElementsAre("1", "100 QP"));
    // Rows 3 and 4 bracket the player's progress: the fourth row shows its free status and the
    // fifth does not yet.
    EXPECT_TRUE(Shown("SeasonPassColumn/lock") && Shown(InRow(3, "StatusFree")));
    EXPECT_FALSE(Shown(InRow(4, "StatusFree")));
    EXPECT_EQ(PictureOf(InRow(0, "Gold/Status")), "lock.svg");
    EXPECT_EQ(PictureOf(InRow(3, "Level")), onIce ? "level-highlight.svg" : "level-gold.svg");
    if (onIce) {
        EXPECT_NEAR(InRow(3, "Divider/LightDivider")->height(), InRow(3, "Divider")->height() * 0.41, 0.01);
        // The scale changes over time, so it is polled until it comes near its peak; a single read
        // could catch it at a lower value.
        WaitUntil([this] { return InRow(3, "Level")->scale() > 1.149; }, 2);
    }
    Screenshot("pass-rewards");

    Tap("Ticket/Buy");
    Wait(0.4);
    Pay("BuyPopup/Buy");
    WaitGone("BuyPopup", 1.1);
    // Asks the server's account rather than the screen, which proves that the purchase arrived
    // there and was not just drawn.
    EXPECT_TRUE(Server().WithWorld([](World& world) { return world.account.ownsSeasonPass; }));
    // One false covers three items: the buy button, the column's lock and the lock of a row not
    // reached yet must all be gone.
    EXPECT_FALSE(Shown("Ticket/Buy") || Shown("SeasonPassColumn/lock") || Shown(InRow(4, "Gold/Status")));
    EXPECT_EQ(PictureOf(InRow(3, "Gold/Status")), "check-green.svg");
    // Compares the two wallets with each other instead of with fixed amounts, so a top bar that
    // lags behind the server fails whatever the purchase did to the balance.
    EXPECT_EQ(OnTopBar(), OnServer());
    EXPECT_TRUE(Shown("ScrollHint"));
    Get<Engine::ScrollView>("Scroll View")->SetOffset({0, 400});
    Step(2);
    EXPECT_FALSE(Shown("ScrollHint"));
    Screenshot("pass-owned");

    TapAndSettle(*this, "TopPanel/Tasks");
    EXPECT_THAT(Texts(All("Task").value(1)), ElementsAre("30 QP", "Spend 500 Energy", "140/500", ""));
    // The text is read only when the bar is shown. In the other edition the result must stay
    // empty, so a bar with any text there fails.
    EXPECT_EQ(Shown("ClaimedProgressBar") ? Text("ClaimedProgressBar") : "", onIce ? "5/5" : "");
    Screenshot("pass-tasks");
    Get<Engine::ScrollView>("TaskList")->ScrollToBottom();
    Screenshot("pass-season-tasks");
}

// GoogleTest instantiates a parameterized suite when the tests are registered, so this line also
// covers the TEST_P cases further down.
IN_EVERY_EDITION(SeasonPassInEdition);

TEST_F(SeasonPass, TheTrackSkipsFaultyStepsAndFollowsThePoints) {
    EditPass([](SeasonPassSetting& pass) {
        pass.clear_rewards();
        // The steps are out of order on purpose. Orders 0 and -3 must be dropped, 2'000'000'000
        // must sort last without overflowing, and the free step at 150 must not become a
        // threshold, which leaves 100, 250 and 500.
        for (const auto& [order, points, premium] : {std::tuple{2'000'000'000, 500, true},
                                                     {0, 10, true},
                                                     {-3, 20, true},
                                                     {1, 100, true},
                                                     {2, 150, false},
                                                     {3, 250, true}}) {
            auto& reward = *pass.add_rewards();
            reward.set_order(order);
            reward.set_questpoints(points);
            reward.set_premium(premium);
            // The fraction is cut, not rounded: 2.9 has to read "+2" below.
            reward.set_value(2.9F);
            // A type the game does not know is shown as it stands, and its tag must appear as
            // plain characters instead of turning the text bold.
            reward.set_type(order == 1 ? "SP_LEVEL_UP" : "<b>SP_NEW");
        }
    });
    StartGame();
    // The fill is measured between two thresholds: 240 points lie 140 into the 150 from 100 to
    // 250. Below the first threshold it stays at 0 although the text says 50 / 100, and past the
    // last one it is full.
    for (const auto& [questPoints, level, progress, fill] :
         {std::tuple{50, "1", "50 / 100", 0.0}, {240, "2", "240 / 250", 140.0 / 150}, {500, "MAX", "500", 1.0}}) {
        const int points = questPoints;
        Server().WithWorld([points](World& world) { world.account.questPoints = points; });
        // The game is not restarted between rounds, so the new points have to reach the client by
        // reopening the pass.
        OpenPass();
        EXPECT_EQ(Text("Head/Level"), level);
        EXPECT_EQ(Text("Head/ProgressBar"), progress);
        EXPECT_NEAR(Get<Picture>("Head/ProgressBar/Fill")->FillAmount(), fill, 1e-6);
    }
    EXPECT_THAT(Column(*this, "RewardRow/QPs"), ElementsAre("100 QP", "250 QP", "500 QP"));
    EXPECT_TRUE(Text(InRow(0, "Gold/Reward")).startsWith("+2 "));
    EXPECT_EQ(Text(InRow(1, "Gold/Reward")), "<b>SP_NEW");
}

TEST_F(SeasonPass, TasksAreListedByProfileAndUnlockDayAndSurviveAFailedRefresh) {
    EditPass([](SeasonPassSetting& pass) {
        pass.mutable_dailytasks(0)->set_count(0);
        *pass.add_dailytasks() = pass.dailytasks(1);
        pass.mutable_seasontasks(2)->set_unlockday(9);
        pass.mutable_seasontasks(3)->set_unlockday(10);
    });
    // Changes just the profile replies on their way out; the cast is null for other messages,
    // which pass through untouched.
    Server().Rewrite([](const std::string&, Standin::Message& reply) {
        if (auto* profile = dynamic_cast<Proto::Profile::GetMyProfileResponse*>(&reply)) {
            profile->clear_spseasonprogress();
            // Twelve are counted where the task asks for five, but the count is not processed yet,
            // so the fourth task must say "Processing…" instead of "Finished".
            profile->mutable_spdailyprogress(3)->set_count(12);
            profile->mutable_spdailyprogress(3)->set_processed(false);
        }
    });
    StartGame();
    OpenPass();
    TapAndSettle(*this, "TopPanel/Tasks");

    // Holds the number of tasks in a row and how much taller the row is than the first one. 3 + 3
    // + 1 + 2 + 1 makes the ten tasks checked below; the third row is left short instead of being
    // filled from the taller rows after it.
    std::vector<std::pair<qsizetype, double>> rows;
    for (QQuickItem* row : All("TaskRow"))
        rows.emplace_back(row->childItems().size(), row->height() - Get("TaskRow")->height());
    EXPECT_EQ(rows, decltype(rows)({{3, 0}, {3, 0}, {1, 0}, {2, 175}, {1, 175}}));

    // These pointers are kept for the last check, which compares the items themselves and so
    // notices a list that was rebuilt with the same texts.
    const QList<QQuickItem*> tasks = All("Task");
    ASSERT_EQ(tasks.size(), 10);
    // A task that asks for 0 counts as done and fills its bar, where a plain division by its count
    // would have no result.
    EXPECT_EQ(Engine::Find<Picture>(tasks[0], "ProgressBar/Fill")->FillAmount(), 1);
    EXPECT_THAT(Texts(tasks[0]), ElementsAre("20 QP", "0 spins", "Finished"));
    EXPECT_THAT(Texts(tasks[1]), ElementsAre("0 QP", "", "140/9999", ""));
    EXPECT_THAT(Texts(tasks[3]), ElementsAre("15 QP", "5× three cones", "Processing…"));
    // The season progress was cleared from the profile, so this task starts at 0 instead of
    // disappearing.
    EXPECT_THAT(Texts(tasks[8]), ElementsAre("100 QP", "25 gifts sent", "0/25", ""));

    log.Allow("Scripted failure");
    Server().Fail("GetMyProfile", Standin::Code::Unavailable);
    State().FetchUserAsync();
    Step(3);
    OpenPass();
    EXPECT_EQ(All("Task"), tasks) << "refreshes rest after a failure";
}

TEST_F(SeasonPass, TheCountdownsRunToTheSeasonsEndAndUtcMidnightAndStopAtZero) {
    constexpr int kHour = 3600;
    constexpr int kLastMatchSeconds = 1800;
    Prepare();
    // The season ends half an hour after its last match starts. 53 hours and 2430 seconds are 2
    // days, 5 hours, 40 minutes and 30 seconds; the odd 30 seconds keep the shown minute from
    // changing while the page opens.
    for (const auto& [left, counter, days] : {std::tuple{53 * kHour + 2430, "2d 5h", "2d"},
                                              {5 * kHour + 2430, "5h 40m", "0d"},
                                              {-100 * kHour, "Finished", "0d"}}) {
        Proto::Match::ListMatchByDayResponse lastDay;
        // Works backwards from the wanted end: the match starts 1800 seconds before it. The clock
        // is read anew in each round because the earlier rounds have used up time.
        const QDateTime start = Engine::WallClock::Now().addSecs(left - kLastMatchSeconds);
        lastDay.add_matches()->set_matchtime(UI::Times::ToText(start).toStdString());
        Server().Script("ListMatchByDay", lastDay);
        StartGame();
        OpenPass();
        EXPECT_EQ(Text("Ticket/Timer"), counter);
        TapAndSettle(*this, "TopPanel/Tasks");
        EXPECT_EQ(Text("SeasonDivider/Time"), days);
    }

    const QDateTime now = Engine::WallClock::Now().toUTC();
    // Leaps to 20:54:30 UTC on the next day, which leaves 3 hours, 5 minutes and 30 seconds to
    // midnight. Taking the next day keeps the leap forward at whatever hour the test runs.
    SkipWallTime(now.secsTo(QDateTime(now.date().addDays(1), {20, 54, 30}, Qt::UTC)));
    State().SetPlayerActivity();
    OpenPass();
    EXPECT_EQ(Text("DailyDivider/Time"), "03h 05m");
}

TEST_F(SeasonPass, WritesItsTimesAndPointsInTheirOwnMarksInEveryLanguage) {
    constexpr int kHour = 3600;
    constexpr int kLastMatchSeconds = 1800;
    struct Expected {
        QString counter, rowPoints, reset, taskPoints;
    };
    // Arabic turns the digits of the points into its own, while both countdowns keep theirs. at()
    // throws for a language without an entry, so another language added to the helper needs a row
    // here.
    const std::map<QString, Expected> expected{
        {"German", {"2d 5h", "100 QP", "03h 05m", "30 QP"}},
        {"Arabic", {"2d 5h", "۱۰۰ QP", "03h 05m", "۳۰ QP"}},
    };
    Prepare();
    const QDateTime now = Engine::WallClock::Now().toUTC();
    // The leap has to come before the match time is worked out, or the season would end up to two
    // days too early and the counter would no longer read 2d 5h.
    SkipWallTime(now.secsTo(QDateTime(now.date().addDays(1), {20, 54, 30}, Qt::UTC)));
    Proto::Match::ListMatchByDayResponse lastDay;
    const QDateTime start = Engine::WallClock::Now().addSecs(53 * kHour + 2430 - kLastMatchSeconds);
    lastDay.add_matches()->set_matchtime(UI::Times::ToText(start).toStdString());
    Server().Script("ListMatchByDay", lastDay);
    StartGame();

    // Digits as a label draws them, which in Arabic are the language's own.
    const auto drawn = [this](const Testing::Target& target) { return Engine::Fonts::WithDigitForms(Text(target)); };
    Testing::InOtherLanguages(*this, [&](const QString& language) {
        OpenPass();
        // Rewards is chosen explicitly, since the round for the previous language ended on the
        // tasks.
        TapAndSettle(*this, "TopPanelMask/Rewards");
        EXPECT_EQ(drawn("Ticket/Timer"), expected.at(language).counter);
        EXPECT_EQ(drawn(InRow(0, "Level/QPs")), expected.at(language).rowPoints);
        TapAndSettle(*this, "TopPanelMask/Tasks");
        EXPECT_EQ(drawn("DailyDivider/Time"), expected.at(language).reset);
        // The target is the whole task; the text read from it is the first one, its points.
        EXPECT_EQ(drawn(All("Task").value(1)), expected.at(language).taskPoints);
    });
}

TEST_P(SeasonPassInEdition, ItsPointsReadLikeEveryOtherCounterInArabic) {
    StartGame();
    UI::LocalizationManager::Instance().SetLanguage("Arabic");
    UI::LocalizationManager::Instance().RenderCurrentlySetLanguage();
    OpenPass();
    TapAndSettle(*this, "TopPanelMask/Rewards");
    // The energy counter serves as the yardstick: both texts must hold a slash and keep their
    // first number on its left, even in a language written from right to left.
    for (const QString counter : {"SeasonPassSubScreen/ProgressBar/Text", "energyCount"}) {
        const QString drawn = Get<Engine::Label>(counter)->DrawnText();
        EXPECT_TRUE(drawn.contains(u'/')) << qPrintable(drawn);
        EXPECT_TRUE(Testing::FirstNumberStandsLeft(drawn)) << qPrintable(counter);
    }
}

TEST_F(SeasonPass, TheNewSeasonDotGoesWithTheFirstVisitAndTheOfferWithItsPage) {
    StartGame();
    EXPECT_TRUE(Engine::IsActiveSelf(Get("NewSeason")));
    TapAndSettle(*this, "SeasonPassTicket/Button");
    // Leaves the page while the offer is still open. Opening the pass again must bring back
    // neither the offer nor the dot.
    Key(Qt::Key_B);
    OpenPass();
    EXPECT_FALSE(Shown("NewSeason") || Shown("BuyPopup"));
    // A second start shows that the visit is remembered beyond the running game.
    StartGame();
    EXPECT_FALSE(Engine::IsActiveSelf(Get("NewSeason")));
}

TEST_P(SeasonPassInEdition, FitsInEveryLanguage) {
    StartGame();
    Testing::InOtherLanguages(*this, [this](const QString& language) {
        OpenPass();
        // Buy comes last because it opens the popup, which is closed after the loop so that the
        // next language starts without it.
        for (const QString button : {"Rewards", "Tasks", "Buy"}) {
            TapAndSettle(*this, "TopPanelMask/" + button);
            Screenshot("pass-" + button + '-' + language);
            Testing::ExpectNothingElided(*this, "SeasonPassSubScreen");
        }
        Tap("BuyPopup/Close");
    });
}

TEST_P(SeasonPassInEdition, ItsRewardsStandInsideTheirCellsBesideTheirIcons) {
    struct Look {
        int width;
        int height;
        const char* language;
    };
    constexpr double kMargin = 20;
    // What the energy cap's seven blanks before its icon take at their size of 30, and no more.
    constexpr double kSevenBlanks = 7 * 0.3 * 30;
    constexpr int kRows = 6;
    StartGame();
    // Three languages share one window size, then a narrower and a squarer window follow in
    // English.
    for (const auto& [width, height, language] :
         {Look{540, 960, "English"}, Look{540, 960, "German"}, Look{540, 960, "Arabic"}, Look{420, 980, "English"},
          Look{600, 800, "English"}}) {
        // The inner parentheses build a std::string first; without them two character pointers
        // would be added, which does not compile.
        SCOPED_TRACE(language + (" at " + std::to_string(width) + "x" + std::to_string(height)));
        ResizeWindow(width, height);
        UI::LocalizationManager::Instance().SetLanguage(language);
        UI::LocalizationManager::Instance().RenderCurrentlySetLanguage();
        OpenPass();
        TapAndSettle(*this, "TopPanelMask/Rewards");
        int icons = 0;
        for (int row = 0; row < kRows; ++row) {
            for (const auto& [amount, tile] : {std::pair{"RewardFree", "Silver/Tile"}, {"Gold/Reward", "Gold/Tile"}}) {
                auto* reward = Get<Engine::Label>(InRow(row, amount));
                const QString drawn = reward->DrawnText();
                if (drawn.isEmpty())
                    continue;
                // The tile is mapped into the label's coordinates, the ones its drawn boxes use,
                // so that the two rectangles can be compared.
                const QRectF cell = InRow(row, tile)->mapRectToItem(reward, InRow(row, tile)->boundingRect());
                const QRectF box = reward->DrawnBox(0, int(drawn.size()));
                EXPECT_TRUE(cell.adjusted(kMargin, kMargin, -kMargin, -kMargin).contains(box))
                    << qPrintable(drawn) << " stands at " << box.left() << ".." << box.right() << " in " << cell.left()
                    << ".." << cell.right();

                // The icon holds the place of the last no-break space. From there the search walks
                // back to the nearest digit on the same line: in "+40", a blank and the icon, it
                // goes from index 4 to 2. Without an icon, or without a digit on its line, there
                // is no gap to measure.
                const qsizetype sprite = drawn.lastIndexOf(u'\u00a0');
                const qsizetype line = drawn.lastIndexOf(u'\n', sprite);
                qsizetype digit = sprite;
                while (digit > line && digit >= 0 && !drawn.at(digit).isDigit())
                    --digit;
                if (sprite < 0 || digit <= line)
                    continue;
                ++icons;
                const QRectF number = reward->DrawnBox(int(digit), 1);
                const QRectF icon = reward->DrawnBox(int(sprite), 1);
                // Works on either side: with the number at 10..40 and the icon at 50..80 the
                // differences are 10 and -70, and mirrored they are -70 and 10. Both are negative
                // when the two overlap, of which half a unit is tolerated.
                const double gap = std::max(icon.left() - number.right(), number.left() - icon.right());
                EXPECT_TRUE(gap > -0.5 && gap <= kSevenBlanks) << qPrintable(drawn) << " leaves " << gap;
            }
        }
        // Guards against a loop that skips its way to success: at least five of the twelve cells
        // must have had an icon measured.
        EXPECT_GT(icons, 4);
        Key(Qt::Key_B);
    }
}

} // namespace
