/*
 * Fills one table row from its public fields, which must be set before Render. Render writes the
 * plain labels, calls by name the method that the game config chooses for the points column, and
 * then sets the trophy and the background. The chosen method may overwrite Win.
 */
#include "ui/meta/league/table/TableLeague.h"

#include "config/GameConfigSettings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "network/StateManager.h"
#include "ui/localization/format/Numbers.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/widgets/flags/FlagController.h"

namespace UI::Meta {

using Engine::Label;
using Engine::Picture;

void TableLeague::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, [this] {
        Popup::PopupManager::Instance().OtherTeamPopup(TeamID, /*informative=*/true, /*joinable=*/false);
    });
}

void TableLeague::Render() {
    Part<FlagController>("Flag")->Render(Flag, LogoUrl);
    Part<Label>("Team")->SetPlainText(Team);
    Part<Label>("MP")->SetText(QString::number(MP));
    Part<Label>("W")->SetText(QString::number(W));
    Part<Label>("L")->SetText(QString::number(L));
    Part<Label>("Score")->SetText(Score);
    Part<Label>("Position")->SetText(IsFirstThree() ? QString() : QString::number(Position));
    const QString renderPoints = Network::StateManager::Instance().GameConfigSettings().MethodToRenderPoints;
    // The name must be that of an invokable method without arguments; otherwise the call fails and
    // WinPCT keeps its old text. The direct connection finishes the call before the next line
    // runs.
    QMetaObject::invokeMethod(this, qPrintable(renderPoints), Qt::DirectConnection);
    RenderPositionTrophy();
    RenderBcg();
    // Writing the fields raises no signal, so bindings to advancing and isMyTeam are refreshed by
    // this one.
    emit rendered();
}

void TableLeague::SetPointsTirn() {
    Part<Picture>("Glow")->SetAlpha(0);
    Part<Label>("WinPCT")->SetText(Numbers::General(Win));
}

void TableLeague::SetPctTalsena() {
    constexpr std::array kGlowThresholds{0.9F, 0.6F, 0.4F, 0.2F};
    Win = MP > 0 ? static_cast<float>(W) / static_cast<float>(MP) : 0;
    // The number of thresholds above the share is the index of the glow: 3 wins in 4 games give
    // 0.75, which misses only 0.9, so index 1. A team without games has 0 and gets index 4.
    const auto missed = std::ranges::count_if(kGlowThresholds, [this](float threshold) { return Win < threshold; });
    Part<Picture>("Glow")->SetSource(_sprGlows.value(missed));

    const QString share = Numbers::Fixed(Win, 3);
    // Drops the leading zero, so 0.750 shows as .750, while 1.000 stays whole.
    Part<Label>("WinPCT")->SetText(share.startsWith('0') ? share.mid(1) : share);
}

void TableLeague::RenderPositionTrophy() {
    auto* trophy = Part<Picture>("Trophy");
    Engine::SetActive(trophy, IsFirstThree());
    if (!IsFirstThree())
        return;
    Part<Picture>("Glow")->SetAlpha(0);
    trophy->SetSource(_sprTrophies.value(Position - 1));
}

void TableLeague::RenderBcg() {
    if (Advancing)
        return;
    Engine::SetActive(Part("MedalBcg"), false);
    const QColor stripe = isDark ? _darkBcg : _lightBcg;
    Part<Picture>()->SetColor(isMyTeam ? _mineBcg : stripe);
}

} // namespace UI::Meta
