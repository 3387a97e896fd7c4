/*
 * Swaps a button's picture for a turning circle and its label for a loading text with moving dots,
 * until a flag ends the loop and the same routine puts both back.
 */
#include "ui/meta/shop/effects/NoAdAnim.h"

#include "engine/widgets/Picture.h"
#include "ui/localization/LocalizedText.h"
#include "ui/localization/Terms.h"

namespace UI::Meta {

namespace {

constexpr double kStepSeconds = 0.25;
constexpr double kStepDegrees = 45;
constexpr int kDotCycle = 4;

} // namespace

void NoAdAnim::Run() {
    // Taken before the routine first replaces the picture; read while waiting, it would be the
    // circle.
    if (_sprFilm.isEmpty())
        _sprFilm = Find<Engine::Picture>("Image")->Source();
    _animIsRunning = true;
    // While the routine still runs, raising the flag is enough, and cancels a Stop it has not
    // noticed yet.
    if (!_animation.IsRunning())
        _animation = StartRoutine(Animate());
}

// Also after a Stop while the button was hidden, which has left the waiting look in place.
void NoAdAnim::Enabled() {
    // Empty until the first Run, so a button that has never waited is left alone. If the flag is
    // down, the routine skips its loop and restores the button.
    if (!_sprFilm.isEmpty())
        RestartRoutine(_animation, Animate());
}

Engine::Routine NoAdAnim::Animate() {
    auto* image = Find<Engine::Picture>("Image");
    auto* label = Engine::FindInChildren<LocalizedText>(Item());
    image->SetSource(_sprCircle);
    label->SetRole(LocalizedText::Role::Passive);
    // The dots go 1, 2, 3, 0 and round again, one step each quarter second. At 45 degrees a step,
    // a full turn takes eight steps, or two seconds.
    for (int dots = 1; _animIsRunning; dots = (dots + 1) % kDotCycle) {
        image->setRotation(image->rotation() + kStepDegrees);
        label->SetText(Term("game.loadingScreen.title").remove("...") + QString(dots, '.'));
        co_await Engine::Seconds(kStepSeconds);
    }
    image->setRotation(0);
    image->SetSource(_sprFilm);
    label->SetRole(LocalizedText::Role::Active);
    label->Render();
}

} // namespace UI::Meta
