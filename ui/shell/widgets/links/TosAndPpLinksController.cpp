/*
 * Waits until the game is ready before it reads the settings, then renders once and again whenever
 * OnRenderTexts is raised, so that the label keeps up with the texts.
 */
#include "ui/shell/widgets/links/TosAndPpLinksController.h"

#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shell/widgets/links/LinkMarkup.h"

namespace UI {

void TosAndPpLinksController::Created() {
    Network::StateManager::Instance().OnGameReady(this, [this] { SafeStart(); });
}

void TosAndPpLinksController::SafeStart() {
    LocalizationManager::OnRenderTexts.Subscribe(this, &TosAndPpLinksController::Render);
    Render();
}

void TosAndPpLinksController::Render() {
    if (_type == Type::None)
        return;
    const auto& urls = Network::StateManager::Instance().GetGameSettings().general().publicurls();
    const QString termsOfUse = Engine::ToQt(urls.tos());
    const QString privacyPolicy = Engine::ToQt(urls.pp());
    // With TosAndPpInParameters the term brings its own tags, so the addresses must be escaped
    // here. Otherwise the whole term, in bold, becomes one link, and Link does the escaping.
    Find<Engine::Label>()->SetText(
        _type == Type::TosAndPpInParameters
            ? Term(_termId, LinkMarkup::Address(termsOfUse), LinkMarkup::Address(privacyPolicy))
            : LinkMarkup::Link(_type == Type::TermsOfUse ? termsOfUse : privacyPolicy, "<b>" + Term(_termId) + "</b>"));
}

} // namespace UI
