#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "tests/support/GameTest.h"
#include "ui/meta/rankings/RankingsController.h"

namespace Testing {

class LeagueTest : public GameTest {
public:
    using GameTest::GameTest;

    /// Until a list without rows stops waiting for them.
    static constexpr double kPatienceSeconds = 2;

    void OpenCompetitions() {
        Tap("BottomBar/LeagueButton");
        Step(3);
    }

    /// `tab` is "LeagueTab", "WorldTab", "LeagueCupTab" or "SuperCupTab".
    void OpenCompetition(const QString& tab) {
        OpenCompetitions();
        Tap("CompetitionsSubScreen/" + tab);
        Step(3);
    }

    void OpenLeaguePage(const QString& tab) {
        OpenCompetition("LeagueTab");
        Tap("LeagueScreen/" + tab);
        Step(3);
    }

    /// `stop` is 0 for power, 1 for score and 2 for medals.
    void SlideTo(int stop) {
        Tap("StatsSubScreen/Slider", {(stop + 0.5) / 3, 0.5});
        Step(3);
    }

    /// `kind` is "Player" or "Team". Waits for the rows unless the server is not to answer.
    void OpenRankings(const QString& kind, bool answered = true) {
        Tap("HomeScreen/" + kind + "RankingsTab");
        Step(3);
        if (answered)
            WaitForRows();
    }

    void ChooseRanking(int option, bool answered = true) {
        Tap("TeamTableHeader/Dropdown");
        Tap("DropdownList/Option" + QString::number(option));
        Step(3);
        if (answered)
            WaitForRows();
    }

    /// Until every ranking has come and all its rows stand.
    void WaitForRows() {
        WaitUntil([] {
            return std::ranges::none_of(Engine::FindAllOfType<UI::Meta::RankingsController>(),
                                        [](const UI::Meta::RankingsController* ranking) { return ranking->Loading(); });
        });
    }

    /// Lets slides and fades end.
    void Rest() {
        for (int step = 0; step < 50; ++step)
            StepBy(0.05);
    }

    /// The texts of the label at `path` in each of the shown `rows`.
    QStringList Column(const QString& rows, const QString& path) const {
        QStringList texts;
        for (QQuickItem* row : All(rows))
            texts.append(Engine::Find<Engine::Label>(row, path)->PlainText());
        return texts;
    }

    static QString PictureName(QQuickItem* row, const QString& path) {
        return Engine::Find<Engine::Picture>(row, path)->Source().fileName();
    }

    /// Changes every reply of that type before it leaves the server.
    template <typename Reply>
    void Alter(std::function<void(Reply&)> change) {
        Server().Rewrite([change](const std::string&, Standin::Message& message) {
            if (auto* reply = dynamic_cast<Reply*>(&message))
                change(*reply);
        });
    }
};

} // namespace Testing
