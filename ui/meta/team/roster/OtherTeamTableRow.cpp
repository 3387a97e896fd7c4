/*
 * Fills in one roster row from its public fields, which have to be set before Render is called.
 * Roster also sets a new position and calls Render again when a neighbouring row is hidden or
 * comes back, so Render has to stand repeated calls.
 */
#include "ui/meta/team/roster/OtherTeamTableRow.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/SiNumberFormatter.h"
#include "ui/meta/profile/PlayerProfileButton.h"
#include "ui/meta/profile/PlayerProfileExtensions.h"
#include "ui/meta/team/roster/Roster.h"

namespace UI::Meta {
namespace {

using Engine::Label;

constexpr auto kCaptainBadge = R"(<sprite="CaptainBadge" name="CaptainBadge">)";
constexpr std::chrono::days kLongestAbsenceShown(7);

} // namespace

void OtherTeamTableRow::Created() {
    // Reads isMe and player at the click, not at subscription, so the button acts on what the
    // fields hold by then.
    Find<Engine::Button>("Button")->OnClick.Subscribe(
        this, [this] { isMe ? Roster::LeaveTeam() : Roster::KickPlayer(player, Item()); });
}

void OtherTeamTableRow::Render() {
    Find<Label>("Position")->SetText(QString::number(position));
    Find<Label>("Player/Name")->SetText(Format("{0}{1}", player.username(), player.captain() ? kCaptainBadge : ""));
    RenderOnlineState();
    Find<Label>("Level")->SetText(QString::number(player.level()));
    Find<Label>("Power")->SetText(SiNumberFormatter::ToSiFormat(player.seasonpower()));

    Engine::SetActive(Find("Button"), isMe || isCaptainViewingThis);
    Find<Label>("Button/Text")->SetText(isMe ? Term("game.teamScreen.teamSubScreen.tableRow.button.leave") : QString());
    PlayerProfileExtensions::SafeRender(Find<PlayerProfileButton>("Player"), Engine::ToQt(player.userid()));
    emit rendered();
}

void OtherTeamTableRow::RenderOnlineState() {
    // An opacity of 0 hides the mark but keeps its place in the row.
    Find("Online")->setOpacity(showsOnlineState && player.online() ? 1 : 0);
    auto* text = TryFind<Label>("OnlineText");
    if (!text || !showsOnlineState || player.online())
        return;
    const auto absence = Roster::Absence(player);
    // Whole days are compared: an absence of 7 days and 23 hours still reads "7D", while from 8
    // days on nothing is written.
    if (absence && std::chrono::floor<std::chrono::days>(*absence) <= kLongestAbsenceShown)
        text->SetText(Roster::AbsenceText(*absence));
}

} // namespace UI::Meta
