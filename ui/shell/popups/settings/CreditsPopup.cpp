/*
 * Fills one label with the thanked names and the developers from the game settings. The text then
 * either rests in the middle or rolls upwards frame by frame, coming back in from below once it
 * has left at the top.
 */
#include "ui/shell/popups/settings/CreditsPopup.h"

#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "ui/localization/Terms.h"

namespace UI::Popup {

namespace {

constexpr double kUnitsPerSecond = 125;

QString Lines(const google::protobuf::RepeatedPtrField<std::string>& names) {
    QString lines;
    for (const std::string& name : names)
        lines += Format("{0}\n", name);
    return lines;
}

} // namespace

void CreditsPopup::Created() {
    _rtText = Find<Engine::RectTransform>("body/Text");
    _rtTextBody = Find("body");

    const auto& credits = Network::StateManager::Instance().GetGameSettings().credits();
    auto* text = Find<Engine::Label>("body/Text");
    text->SetText(Format("{0}\n\n{1}\n\n{2}\n\n\n{3}\n\n{4}\n", Term("misc.popups.credits.title"),
                         Term("misc.popups.credits.thanks"), Lines(credits.specialthanks()),
                         Term("misc.popups.credits.developers"), Lines(credits.developers())));
    // `Reach()` measures the text, so its height must fit the names before the start position is
    // worked out.
    text->setHeight(text->PreferredHeight());

    _rtText->SetAnchoredY(MovingAsSubtitles ? -Reach() : 0);
    WantEveryFrame(MovingAsSubtitles);
}

void CreditsPopup::EveryFrame() {
    const double y = _rtText->AnchoredY() + kUnitsPerSecond * Engine::GameClock::DeltaTime();
    _rtText->SetAnchoredY(y > Reach() ? -Reach() : y);
}

// With a body 600 high and a text 1000 high this is 800: the roll runs from -800 to 800.
double CreditsPopup::Reach() const {
    return (_rtTextBody->height() + _rtText->Size().height()) / 2;
}

} // namespace UI::Popup
