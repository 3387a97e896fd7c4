/*
 * Writes a player's name and number on the jersey, with the name cut to its maximum length.
 */
#include "ui/meta/profile/PlayerJersey.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/localization/format/TextFormat.h"

namespace UI::Meta {

void PlayerJersey::Render(const QString& username, int number) {
    QString name = username.left(MAX_JERSEY_NAME_LENGTH);
    // The limit counts UTF-16 units and can split a surrogate pair: 11 letters and an emoji are 13
    // units, so the cut leaves half the emoji, which is dropped here.
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    Find<Engine::Label>("JerseyName")->SetPlainText(name);
    Find<Engine::Label>("JerseyNumber")->SetText(Format("{0:D2}", number));
}

Engine::Button* PlayerJersey::ProfileEditButton() const {
    return Find<Engine::Button>("ProfileEditButton");
}

} // namespace UI::Meta
