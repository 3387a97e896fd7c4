/*
 * Fills three labels from the game settings each time the component is enabled, so changed
 * settings show the next time.
 */
#include "ui/shell/widgets/links/SupportInfo.h"

#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "ui/shell/widgets/links/LinkMarkup.h"

namespace UI {

void SupportInfo::Enabled() {
    // Link escapes only the address and inserts its second argument as markup, so the title goes
    // through RichText::Literal first.
    const auto show = [this](const QString& label, const std::string& address, const std::string& title) {
        Find<Engine::Label>("Tabs/" + label)
            ->SetText(LinkMarkup::Link(Engine::ToQt(address), Engine::RichText::Literal(Engine::ToQt(title))));
    };
    constexpr const char* kPublisher = "Orvane";
    const auto& urls = Network::StateManager::Instance().GetGameSettings().general().publicurls();
    show("Email", "mailto:" + urls.email(), urls.email());
    show("SocialPage", urls.fburl(), urls.fbprofilename());
    show("CommunityChat", urls.discordurl(), kPublisher);
}

} // namespace UI
