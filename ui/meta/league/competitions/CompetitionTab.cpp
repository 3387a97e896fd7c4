/*
 * Writes a league position or a cup's next match on the "position" label, and raises the bound
 * page on a click. For a cup, `LoadAsyncAndDoRenderSync` sends the lookup to a worker and
 * `AwaitNextMatch` writes the label once it ends. `_lookup` holds that waiting routine, so that a
 * newer render can replace or stop it.
 */
#include "ui/meta/league/competitions/CompetitionTab.h"

#include "engine/async/Worker.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/time/WallClock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/Times.h"
#include "ui/meta/league/DayText.h"
#include "ui/shell/widgets/MenuSound.h"

namespace UI::Meta {

void CompetitionTab::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, [this] {
        PlayMenuSound();
        onCompetitionTabClick.Raise(_boundSubScreen);
    });
}

void CompetitionTab::Render(int position) {
    if (position == kNotQualified)
        return SetLabel(Term("game.competitionScreen.tabs.notQualified"));
    SetLabel(Term("misc.position") + ' ' + QString::number(position) + " <sprite=\"PositionSmallIconT\" index=0>");
}

void CompetitionTab::RenderCupNotQualified() {
    // A lookup still under way would otherwise write its match over the text set here.
    _lookup.Stop();
    Render(kNotQualified);
    SetQualified(false);
}

void CompetitionTab::RenderCupQualified(const QDateTime& nextMatch, bool isFirst) {
    // This value marks that there is no date to show, so it is tested before days are counted from
    // it.
    if (nextMatch == Network::StateManager::EarliestTime())
        return SetLabel({});
    const int days = TimeSpan::Between(Engine::WallClock::Now(), nextMatch).days;
    if (days < 0)
        return SetLabel(Term("misc.finished"));
    const char* lead = isFirst ? "game.competitionScreen.tabs.startsAt" : "game.competitionScreen.tabs.nextMatch";
    SetLabel(Term(lead) + ' ' + DayText(days, nextMatch));
}

void CompetitionTab::LoadAsyncAndDoRenderSync(Lookup work) {
    // An alpha below 1 is what `SetQualified(false)` leaves, so the old text goes at once. A tab
    // at full alpha keeps its text until the lookup ends. The test must precede
    // `SetQualified(true)`, which sets the alpha to 1.
    if (Find<Engine::CanvasGroup>()->Alpha() < 1)
        SetLabel({});
    SetQualified(true);
    RestartRoutine(_lookup, AwaitNextMatch(Engine::RunWorker(std::move(work))));
}

Engine::Routine CompetitionTab::AwaitNextMatch(Engine::Task<Network::NextMatch> lookup) {
    // A failure in the worker surfaces at the `co_await`. Caught here, it costs the tab its text
    // but leaves it open to clicks.
    try {
        const Network::NextMatch next = co_await lookup;
        RenderCupQualified(next.exactTime, next.isFirst);
    } catch (const std::exception& failure) {
        Engine::Log::Warning("The next match for {0} is unknown: {1}", Name(), failure.what());
        SetLabel({});
    }
}

void CompetitionTab::SetQualified(bool qualified) {
    constexpr double kNotQualifiedAlpha = 0.5;
    auto* group = Find<Engine::CanvasGroup>();
    group->SetInteractable(qualified);
    group->SetAlpha(qualified ? 1 : kNotQualifiedAlpha);
}

void CompetitionTab::SetLabel(const QString& text) {
    Find<Engine::Label>("position")->SetText(text);
}

} // namespace UI::Meta
