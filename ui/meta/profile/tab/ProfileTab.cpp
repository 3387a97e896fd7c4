/*
 * Fills the profile screen when the state reports a loaded profile and the tab is active.
 * OnProfileLoaded draws the player, statistics and trophies from that profile, then FetchTeam asks
 * for the team, whose reply is drawn only if _teamId still names it. Trophy counts come keyed by
 * text, which is turned into a TrophyType and matched with a slot of the same colour. The own
 * profile also gets a working edit button and, while the tab shows, an edit popup made ahead.
 */
#include "ui/meta/profile/tab/ProfileTab.h"

#include "app/countries/CountryDatabase.h"
#include "engine/Text.h"
#include "engine/scene/Presence.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "network/StateManager.h"
#include "proto/EnumNames.h"
#include "ui/localization/format/Numbers.h"
#include "ui/localization/format/SiNumberFormatter.h"
#include "ui/localization/format/TextFormat.h"
#include "ui/meta/profile/PlayerJersey.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/widgets/MenuSound.h"
#include "ui/shell/widgets/flags/FlagController.h"

#include <QMetaEnum>

#include <map>

namespace UI::Meta {
namespace {

using Engine::ToQt;
using Network::StateManager;
using Colour = TrophySlot::TrophySlotType;

/// Reads a value's number, or its name whatever the case and the underscores.
template <class Enum>
Enum ParseTrophyEnum(const std::string& key, Enum fallbackValue) {
    // Without underscores SOME_NAME can match SomeName. A numeric key such as "7" becomes the
    // value 7 with no check that the enum has it.
    const QString bare = ToQt(key).remove('_').trimmed();
    if (const auto number = Numbers::ParseInt(bare))
        return static_cast<Enum>(*number);
    if constexpr (google::protobuf::is_proto_enum<Enum>::value) {
        return Proto::FromNameInCode<Enum>(Engine::ToStd(bare)).value_or(fallbackValue);
    } else {
        const QMetaEnum values = QMetaEnum::fromType<Enum>();
        for (int index = 0; index < values.keyCount(); ++index) {
            if (bare.compare(QLatin1String(values.key(index)), Qt::CaseInsensitive) == 0)
                return static_cast<Enum>(values.value(index));
        }
        return fallbackValue;
    }
}

TrophyType TrophyTypeOf(const std::string& key) {
    // Goes through two enums: the key gives a settings id, and the name of that id is then looked
    // up among the TrophyType names. The enums are thus tied by name, and their numbers may
    // differ.
    const auto id = ParseTrophyEnum(key, Proto::Settings::TROPHY_SETTINGS_ID_DEFAULT);
    return ParseTrophyEnum(Proto::NameInCode(id), TrophyType::Unknown);
}

float WinRate(const Proto::Profile::ProfileStatsTotals& totals) {
    // Widened before the addition, so that two large counts cannot overflow. 3 won and 1 lost give
    // 0.75; no games give 0 instead of a division by zero.
    const qint64 games = qint64{totals.gameswon()} + totals.gameslost();
    return games == 0 ? 0 : static_cast<float>(totals.gameswon()) / static_cast<float>(games);
}

} // namespace

void ProfileTab::Created() {
    _scrollView = Find<Engine::ScrollView>("ProfileScrollView");
    _content = Find("ProfileScrollView/Viewport/Content");
    TeamInfoHolder = Engine::Find(_content, "TeamInfoHolder");
    TrophySlots = Engine::FindAllInChildren<TrophySlot>(_content);
    StateManager::OnProfileLoaded.Subscribe(this, &ProfileTab::OnProfileLoaded);
}

void ProfileTab::FirstFrame() {
    FollowBackButton();
    // The edit popup made ahead while the own profile shows waits only as long as it does.
    connect(Engine::Presence::Of(Item()), &Engine::Presence::shownChanged, this, [this] {
        auto* popups = Engine::TryFindOfType<Popup::PopupManager>();
        if (popups && !Engine::IsShown(Item()))
            popups->ForgetProfileEditPopup();
    });
}

void ProfileTab::FollowBackButton() {
    const auto follow = [back = Find("BackButton"), playerId = Find("PlayerIdButton")] {
        Engine::SetActive(playerId, !Engine::IsActive(back));
    };
    // The id button is the connection's context, so the connection ends with it and follow is not
    // called on a deleted button.
    connect(Find("BackButton"), &QQuickItem::visibleChanged, Find("PlayerIdButton"), follow);
    // The signal reports changes only, so the starting state is set by a direct call.
    follow();
}

void ProfileTab::OnProfileLoaded(const PlayerProfilePtr& profile) {
    // An inactive tab skips the event altogether and keeps its earlier content until another
    // profile is loaded.
    if (!IsActiveAndEnabled())
        return;
    _scrollView->ScrollToTop();
    RenderPlayer(*profile);
    RenderStats(profile->Stats());
    FetchTeam(profile->CurrentTeamId());
}

void ProfileTab::RenderPlayer(const IPlayerProfile& profile) {
    // An unknown code yields the fallback country, which is why the result is used below without a
    // null check.
    const App::Country* country = StateManager::Instance().CountryDatabase().FindByCode(
        profile.Country(), App::CountryDatabase::FallbackValue::FallbackCountry);
    Engine::Find<Engine::Picture>(_content, "CountryFlag")->SetSource(country->SquareFlag);
    // SetText takes markup. Made literal, a name that contains tags is shown as typed and does not
    // format the label.
    SetText("UserName", Engine::RichText::Literal(profile.Username()));
    SetText("Level", QString::number(profile.Level()));

    auto* jersey = Engine::Find<PlayerJersey>(_content, "Jersey");
    jersey->Render(profile.Username(), profile.JerseyNumber());
    Engine::Button* edit = jersey->ProfileEditButton();
    // The same button serves one profile after another. Without this, loading the own profile
    // twice would subscribe two handlers, and another player's profile would keep the old one.
    edit->OnClick.Unsubscribe(this);
    edit->SetInteractable(profile.IsLocalPlayer());
    if (profile.IsLocalPlayer()) {
        edit->OnClick.Subscribe(this, [] {
            PlayMenuSound();
            Popup::PopupManager::Instance().CreateProfileEditPopup();
        });
        // A player who looks at the own profile may well edit it next.
        if (Engine::IsShown(Item()))
            Popup::PopupManager::Instance().PrepareProfileEditPopup();
    }
}

void ProfileTab::RenderStats(const Proto::Profile::ProfileStatsMessage& stats) {
    constexpr int kWinRateDecimals = 3;
    SetText("GoldMedals", Numbers::N0(stats.medals().gold()));
    SetText("SilverMedals", Numbers::N0(stats.medals().silver()));
    SetText("BronzeMedals", Numbers::N0(stats.medals().bronze()));

    const auto& totals = stats.totals();
    SetText("ScoreStat", Numbers::N0(totals.score()));
    // Power arrives as text and is parsed as a big number; text that cannot be read counts as 0.
    SetText("PowerStat", SiNumberFormatter::ToSiFormat(Numbers::ParseBig(totals.power()).value_or(0)));
    SetText("TalsenasStat", Numbers::N0(totals.talsenas()));
    SetText("GamesWonStat", Numbers::N0(totals.gameswon()));
    SetText("WinRateStat", Numbers::Fixed(WinRate(totals), kWinRateDecimals));

    // A slot that no key of the new profile matches would otherwise go on showing the previous
    // profile's count.
    for (TrophySlot* slot : std::as_const(TrophySlots))
        slot->RenderTrophyCount(0);
    RenderTrophies(stats.trophies().gold(), Colour::Gold, "TotalGoldTrophies");
    RenderTrophies(stats.trophies().silver(), Colour::Silver, "TotalSilverTrophies");
    RenderTrophies(stats.trophies().bronze(), Colour::Bronze, "TotalBronzeTrophies");
}

void ProfileTab::RenderTrophies(const TrophyCounts& counts, Colour colour, const QString& totalLabel) {
    qint64 total = 0;
    // A protobuf map has no fixed order, so a sorted copy makes the outcome repeatable. If two
    // keys lead to one slot, the later key's count stays there, while the total adds both.
    for (const auto& [key, count] : std::map<std::string, int>(counts.begin(), counts.end())) {
        // Added before the slot is looked for, so trophies without a slot still count: 2 known and
        // 3 unrecognised ones give a total of 5.
        total += count;
        const auto slot = std::ranges::find_if(TrophySlots, [colour, type = TrophyTypeOf(key)](const TrophySlot* cell) {
            return cell->SlotType == colour && cell->TrophyType == type;
        });
        if (slot != TrophySlots.end())
            (*slot)->RenderTrophyCount(count);
        else
            Engine::Log::Error("Can't recognize trophy with id: {0}", key);
    }
    SetText(totalLabel, Numbers::N0(total));
}

void ProfileTab::FetchTeam(const QString& teamId) {
    // Hides the team only when the id changes. A reload of the same team leaves it on screen until
    // the new reply is drawn over it.
    if (std::exchange(_teamId, teamId) != teamId)
        Engine::SetActive(TeamInfoHolder, false);
    if (teamId.isEmpty())
        return;
    const auto onArrived = [this, teamId](const Proto::Team::GetTeamResponse& team) {
        // A reply may arrive after a profile with another team was loaded; it is then dropped, or
        // the wrong team would appear beside the player.
        if (teamId == _teamId)
            RenderTeam(team);
    };
    StateManager::Instance().GetTeamDetailsAsync(teamId, Engine::Bind(this, onArrived));
}

void ProfileTab::RenderTeam(const Proto::Team::GetTeamResponse& team) {
    Engine::SetActive(TeamInfoHolder, true);
    SetText("TeamInfoHolder/TeamName", Engine::RichText::Literal(ToQt(team.name())));
    Engine::Find<FlagController>(TeamInfoHolder, "Flag")->Render(ToQt(team.region()), ToQt(team.logourl()));
    const int maximumPlayers = StateManager::Instance().GetGameSettings().team().maximumplayers();
    SetText("TeamInfoHolder/TeamMemberCount", Format("{0}/{1}", team.players_size(), maximumPlayers));
    // The level shown is the sum over the facilities: levels 3, 2 and 4 give 9.
    qint64 stadiumLevel = 0;
    for (const auto& facility : team.stadiumfacilities())
        stadiumLevel += facility.level();
    SetText("TeamInfoHolder/StadiumLevel", QString::number(stadiumLevel));
}

void ProfileTab::SetText(const QString& label, const QString& markup) const {
    // Paths start at _content, so labels of the team block need the TeamInfoHolder prefix.
    Engine::Find<Engine::Label>(_content, label)->SetText(markup);
}

} // namespace UI::Meta
