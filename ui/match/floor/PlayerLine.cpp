/*
 * Fills one player's name, power and profile button. The constructor finds the widgets once, and
 * both ways of showing write all three, so a line can be reused for another player.
 */
#include "ui/match/floor/PlayerLine.h"

#include "engine/Text.h"
#include "engine/widgets/Label.h"
#include "ui/localization/format/Util.h"
#include "ui/meta/profile/PlayerProfileButton.h"
#include "ui/meta/profile/PlayerProfileExtensions.h"

namespace UI::Match {

PlayerLine::PlayerLine(QQuickItem* name, Engine::Label* power)
    : _nameItem(name),
      _name(Engine::FindInChildren<Engine::Label>(name)),
      _power(power),
      _profileButton(Engine::Find<Meta::PlayerProfileButton>(name)) {}

void PlayerLine::Show(const Proto::Match::FloorPlayerState& player) const {
    _name->SetPlainText(Engine::ToQt(player.username()));
    _power->SetText(Util::ShortenBigNumber(player.power()));
    Meta::PlayerProfileExtensions::SafeRender(_profileButton, Engine::ToQt(player.userid()));
}

// Clears the power and the profile's user id too; otherwise those of the player shown before would
// stay.
void PlayerLine::ShowEmpty(const QString& caption) const {
    _name->SetText(caption);
    _power->SetText({});
    Meta::PlayerProfileExtensions::SafeRender(_profileButton, {});
}

} // namespace UI::Match
