/*
 * Polls the cached profile every frame and feeds two progress bars and two labels from it. The
 * profile's raw values are compared with those last shown; when they differ, the shares and texts
 * are rebuilt and kept in members. The widgets are then given those members, whether or not
 * anything changed.
 */
#include "ui/shell/bars/TopBarPanel.h"

#include "network/StateManager.h"
#include "ui/localization/format/Numbers.h"
#include "ui/shell/effects/BarAnimation.h"

namespace UI {
namespace {

constexpr double kPercent = 100;
constexpr int kMaxGloves = 3;

// Progress within the current level: with the level starting at 100, ending at 300 and 150
// reached, Share gets 50 and 200. A number that fails to parse gives an empty bar.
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
    // Until a profile is cached, the widgets are left untouched.
    if (!profile)
        return;
    Shown now{.level = profile->level(),
              .energy = profile->energy(),
              .maxEnergy = profile->maxenergycap(),
              .gloves = profile->gloves(),
              .gems = profile->hardcurrency(),
              .experience = profile->currentexp(),
              .levelStart = profile->lastlevelexp(),
              .levelEnd = profile->nextlevelexp()};
    // An empty _shown differs from any value, so the first profile always builds the texts.
    if (now != _shown) {
        _xpShare = ExperienceShare(*profile) * kPercent;
        _energyShare = Numbers::Share(now.energy, now.maxEnergy) * kPercent;
        _levelText = QString::number(now.level);
        _energyText = OutOf(now.energy, now.maxEnergy);
        // The glove limit is a constant here, whereas the energy limit comes from the profile.
        _glovesCount = OutOf(now.gloves, kMaxGloves);
        _gemsCount = QString::number(now.gems);
        // Moved last, because the lines above still read from now.
        _shown = std::move(now);
    }
    // Handed over every frame as before: a bar eases afresh from where it stands on each call, and a text that
    // something else has written over is put back.
    _xpProgressBar->ShowProgress(_xpShare);
    _xpProgressBar->BarValues->SetText(_levelText);
    _energyProgressBar->ShowProgress(_energyShare);
    _energyProgressBar->BarValues->SetText(_energyText);
    _glovesText->SetText(_glovesCount);
    _gemsText->SetText(_gemsCount);
}

} // namespace UI
