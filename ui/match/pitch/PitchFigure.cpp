/*
 * Looks up a figure's parts by name once, at construction, so that later updates go straight to
 * them, and reads or replaces the two pictures that carry its side's colours.
 */
#include "ui/match/pitch/PitchFigure.h"

#include "engine/scene/Objects.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace UI::Match {

PitchFigure::PitchFigure(QQuickItem* figure, bool withBall)
    : item(figure),
      body(Engine::Find<Engine::Picture>(figure, "body")),
      smudge(Engine::Find<Engine::Picture>(figure, "bg")),
      emoji(Engine::Find<Engine::Picture>(figure, "emoji")),
      name(Engine::Find<Engine::Label>(figure, "name")),
      jersey(Engine::Find<Engine::Label>(figure, "jersey")),
      powerText(Engine::Find<Engine::Label>(figure, "power")),
      captainBadge(Engine::Find(figure, "captain")),
      ball(withBall ? Engine::Find(figure, "ball") : nullptr) {}

PitchFigure::Colours PitchFigure::CurrentColours() const {
    return {body->Source(), smudge->Source()};
}

// Const because only the pictures pointed to change; figures reached through a const reference can
// therefore be recoloured.
void PitchFigure::Wear(const Colours& colours) const {
    body->SetSource(colours.body);
    smudge->SetSource(colours.smudge);
}

} // namespace UI::Match
