/*
 * Fills the help, settings and developer popups with the player's current state. The methods that
 * show data read it from `StateManager`, turn it into text and write that into labels or fields
 * found by their path in the template, so paths and templates must change together. The level and
 * energy help first close all other popups, while the rest open over what is there. The two
 * developer reports differ only in how they gather their text and share `ShowReport` for the
 * display.
 */
#include "ui/shell/popups/PopupManager.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/Numbers.h"
#include "ui/localization/format/Times.h"
#include "ui/shell/effects/SetAlphaAndFlowAnim.h"
#include "ui/shell/navigation/BarButton.h"
#include "ui/shell/navigation/ScreenSwitcher.h"
#include "ui/shell/popups/frame/DefaultPopup.h"

namespace UI::Popup {

using Engine::Label;
using Network::StateManager;

namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kSettingsTop = 112;
constexpr double kSettingsBottom = 120;

mpz_class Experience(const std::string& text) {
    // Experience comes as text and is parsed into an integer of any size, so large totals do not
    // overflow. Text that yields no number counts as 0.
    return Numbers::ParseBig(text).value_or(0);
}

/// Makes `button` act as the bottom bar's shop button. The tutorial's scene has no shop to lead to.
void LeadToShop(BarButton& button) {
    const auto* switcher = Engine::TryFindOfType<ScreenSwitcher>();
    // Without a switcher the button is hidden and stays unbound, so the energy help can still open
    // in such a scene.
    Engine::SetActive(button.Item(), switcher != nullptr);
    if (!switcher)
        return;
    // Takes over the highlight of a button that is already bound to the shop, so both look alike.
    // With no such button, the highlight stays as the template set it.
    for (const BarButton* other : Engine::FindAllOfType<BarButton>()) {
        if (other->boundScreen == switcher->shopScreen)
            button.christmasHighlight = other->christmasHighlight;
    }
    // Bound only after the search, as the button could otherwise be found as a match for itself.
    button.boundScreen = switcher->shopScreen;
}

} // namespace

void PopupManager::CreateLvlHelpPopup() {
    // The profile is read and its numbers are parsed before the open popups are closed, so an
    // exception here leaves them in place.
    const Network::ProfilePtr profile = StateManager::Instance().GetUserProfile();
    const mpz_class current = Experience(profile->currentexp());
    const mpz_class next = Experience(profile->nextlevelexp());
    // A fixed locale, so these numbers are written the same way whatever language the player uses.
    const QLocale invariant(QLocale::English);

    CloseAllPopups();
    QQuickItem* popup = ShowCustomPopup(Template("help/LevelHelp"));
    Engine::Find<Label>(popup, "Level")->SetText(Format("{0} {1}", Term("misc.popups.lvlHelp"), profile->level()));
    Engine::Find<Label>(popup, "XP")
        ->SetText(Format(R"({0}/{1}<sprite="XPbigOrange" name="XPbigOrange">)", Numbers::N0(current, invariant),
                         Numbers::N0(next, invariant)));
    Engine::Find<SetAlphaAndFlowAnim>(popup)->StartAnim();
}

void PopupManager::CreateEnergyHelpPopup() {
    const Network::ProfilePtr profile = StateManager::Instance().GetUserProfile();
    // The divisor is a double, so fractions of a minute survive: 90 seconds give 1.5 and not 1.
    const QString minutes = Numbers::General(profile->energyrechargespeedinsec() / kSecondsPerMinute);

    // Drops a batch still being made as well, so none of its popups can come up over the help.
    CloseAllPopups();
    QQuickItem* popup = ShowCustomPopup(Template("help/EnergyHelp"));
    Engine::Find<SetAlphaAndFlowAnim>(popup)->StartAnim();
    Engine::Find<Label>(popup, "Info")
        ->SetText(
            Format("{0} {1} {2}", Term("misc.popups.energyHelp.info0"), minutes, Term("misc.popups.energyHelp.info1")));
    // Two lines in one label: with a cap of 50, "+1" stands above "50".
    Engine::Find<Label>(popup, "Values")->SetText(Format("+1\n{0}", profile->maxenergycap()));
    LeadToShop(*Engine::Find<BarButton>(popup, "Button"));
}

void PopupManager::CreateReferrerInfoPopup() {
    const auto& referrals = StateManager::Instance().GetGameSettings().referrals();
    const auto& referrer = referrals.referrerrewards();

    QQuickItem* content = nullptr;
    ShowGenericPopup(Template("help/ReferrerInfoContent"), "misc.bottomPanel.referrals", &content);
    Engine::Find<Label>(content, "BonusesHolder/LevelGemBonus/Comment")
        ->SetText(Term("misc.popups.referrerInfo.levelBonus", referrer.hardcurrencyforreferring(),
                       referrer.minlevelforreward()));
    // This amount is a field of the referral settings themselves, whereas both values above come
    // from the referrer's rewards within them.
    Engine::Find<Label>(content, "BonusesHolder/ReferrerBonus/Comment")
        ->SetText(Term("misc.popups.referrerInfo.referredBonus", referrals.hardcurrencyforreferral()));
}

void PopupManager::CreateSettingsPopup() {
    QQuickItem* content = nullptr;
    // The returned frame is placed between fixed top and bottom distances.
    ShowGenericPopup(Template("settings/SettingsContent"), "misc.popups.settings.title", &content)
        ->Place({.top = kSettingsTop, .bottom = kSettingsBottom});
    Engine::Find<Engine::Button>(content, "Credits")->OnClick.Subscribe(this, &PopupManager::CreateCreditsPopup);
}

void PopupManager::CreateCreditsPopup() {
    // Opened from the settings, the credits become the last child of the layer, so the settings
    // turn inactive beneath them and come back once the credits are destroyed.
    ShowCustomPopup(Template("settings/CreditsView"));
}

void PopupManager::SpinHistoryPopup() {
    QString text;
    // One line for each spin, in the order the state manager returns them; an empty history opens
    // an empty report.
    for (const Network::SpinHistory& spin : StateManager::Instance().GetSpinHistory())
        text += Format("{0}: {1} \n", Times::General(spin.dateTime), spin.spinOutcome);
    ShowReport("Spin history", text);
}

void PopupManager::PoolDebugPopup() {
    const auto reply = StateManager::Instance().DebugProfilePool();
    // Copied into an ordered map so that the report lists its keys sorted, and two reports can be
    // compared line by line.
    const std::map<std::string, std::string> pool(reply.spinpooltext().begin(), reply.spinpooltext().end());
    QString text;
    for (const auto& [key, value] : pool)
        text += Engine::ToQt(key) + ": " + Engine::ToQt(value) + " \n";
    ShowReport("User's spin pool", text);
}

void PopupManager::ShowReport(const QString& titleTerm, const QString& text) {
    QQuickItem* content = nullptr;
    ShowGenericPopup(Template("messages/SpinHistoryContent"), titleTerm, &content);
    // Shown in an input field rather than a label, unlike the texts of the other popups here.
    Engine::Find<Engine::InputField>(content, "Field")->SetText(text);
}

} // namespace UI::Popup
