#include "ui/shell/bars/TopBarPanel.h"

#include "network/StateManager.h"
#include "ui/localization/format/Numbers.h"
#include "ui/shell/effects/BarAnimation.h"

namespace UI {
namespace {

constexpr double kPercent = 100;
constexpr int kMaxGloves = 3;

double ExperienceShare(const Proto::Profile::GetMyProfileResponse& profile) {
    const auto current = Numbers::ParseBig(profile.currentexp());
    const auto last = Numbers::ParseBig(profile.lastlevelexp());
    const auto next = Numbers::ParseBig(profile.nextlevelexp());
    return current && last && next ? Numbers::Share(*current - *last, *next - *last) : 0;
}

QString OutOf(int amount, int limit) {
    return QString::number(amount) + '/' + QString::number(limit);
}

} // namespace

void TopBarPanel::Created() {
    _xpProgressBar = Find<BarAnimation>("Main/LevelBar/xpBar");
    _energyProgressBar = Find<BarAnimation>("Main/EnergyBar/nrgBar");
    _gemsText = Find<Engine::Label>("Main/Gems/gemCount");
    _glovesText = Find<Engine::Label>("Main/Gloves/gloveCount");
    WantEveryFrame();
}

void TopBarPanel::EveryFrame() {
    // Never the fetching accessor: without a server it would block every frame.
    const auto profile = Network::StateManager::Instance().CachedUserProfile();
    if (!profile)
        return;
    _xpProgressBar->ShowProgress(ExperienceShare(*profile) * kPercent);
    _xpProgressBar->BarValues->SetText(QString::number(profile->level()));
    _energyProgressBar->ShowProgress(Numbers::Share(profile->energy(), profile->maxenergycap()) * kPercent);
    _energyProgressBar->BarValues->SetText(OutOf(profile->energy(), profile->maxenergycap()));
    _glovesText->SetText(OutOf(profile->gloves(), kMaxGloves));
    _gemsText->SetText(QString::number(profile->hardcurrency()));
}

} // namespace UI
