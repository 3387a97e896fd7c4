/*
 * Carries out the player's dealings with teams and gifts. Server calls mostly go through
 * FrameTaskRunner with separate steps for before, success and failure, so whatever depends on a
 * reply belongs in the success step and not after the call. Joining and creating a team share a
 * chain: the profile is fetched again and has to name a team, then the team record is brought up
 * to date, and only then is the joining announced. A profile without a team, or a failed team
 * fetch after joining, loads the entry scene instead.
 */
#include "engine/time/WallClock.h"
#include "network/RpcException.h"
#include "network/StoredKeys.h"
#include "network/state/StateInternals.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/telemetry/AttributionService.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/format/Times.h"
#include "ui/meta/league/LeagueInfo.h"
#include "ui/meta/league/days/DaySwitcher.h"
#include "ui/meta/team/roster/PlayersTeamTable.h"
#include "ui/shell/loading/SceneLoader.h"
#include "ui/shell/navigation/ScreenSwitcher.h"
#include "ui/shell/popups/PopupManager.h"

namespace Network {
namespace {

namespace Log = Engine::Log;
using Proto::Team::GetTeamResponse;

constexpr qsizetype kLogoChunkBytes = 16384;

// Serves both the search and the transfer list, whose reply types differ but both offer teams().
// Their results reach the screens through the same event.
template <typename Reply>
void ListJoinableTeams(Engine::Task<Reply> listing) {
    FrameTaskRunner::RunTask(
        listing, {}, [](const Reply& reply) { StateManager::OnJoinableTeamsLoaded.Raise(ToVector(reply.teams())); },
        FrameTaskRunner::LogError("SearchTeams"));
}

void ReportCreditsSpent() {
    Platform::Attribution().SendStandardEvent(Platform::StandardEvent::CreditsSpent);
}

/// The screens wait for the new team, so when it cannot be fetched only a new loading gets them going again.
void LoadAnew() {
    UI::SceneLoader::Instance().LoadEntryScene();
}

// The server has accepted the player by now, so a missing profile or one without a team leads to a
// new loading, and `then` is not called. `sm` is captured by reference and has to outlive the
// fetch.
void RefreshProfileAfterJoining(StateManager& sm, Action then) {
    sm.FetchUserAsync([&sm, then = std::move(then)] {
        const ProfilePtr profile = sm.CachedUserProfile();
        profile && !profile->currentteamid().empty() ? then() : LoadAnew();
    });
}

// A logo of 40000 bytes gives chunks of 16384, 16384 and 7232 bytes; an empty one gives no chunks.
std::vector<Proto::Team::FileChunk> CutIntoChunks(const QByteArray& logo) {
    std::vector<Proto::Team::FileChunk> chunks;
    for (qsizetype position = 0; position < logo.size(); position += kLogoChunkBytes) {
        const QByteArray content = logo.mid(position, kLogoChunkBytes);
        Log::Info("Writing chunk at {0} with size {1} of image with size {2}", position, content.size(), logo.size());
        chunks.emplace_back().set_content(content.toStdString());
    }
    return chunks;
}

} // namespace

void StateManager::SearchTeam(const QString& query) {
    query.isEmpty() ? FetchTransferTeams() : ListJoinableTeams(_client->SearchTeams(query));
}

void StateManager::FetchTransferTeams() {
    ListJoinableTeams(_client->FetchTransferTeams());
}

void StateManager::JoinTeam(const QString& teamId, Action before) {
    const auto reportFailure = [this](const std::exception_ptr& failure) {
        const QString message = Engine::ToQt(Log::Describe(failure));
        Log::Error("JoinTeam error: {0}", message);
        // The detail may be a localization key or ready text: a known key is translated, and
        // anything else is shown as it stands.
        const QString detail = DetailFromRpcExMessage(message, "misc.popups.error.teamJoin.unknown");
        TeamJoinError.Raise(GetLocalizationManager()->ContainsTerm(detail) ? GetTerm(detail) : detail);
    };
    const auto onJoined = [this] {
        // The fetches are nested because the team is requested only once the profile names one.
        // The announcement waits for both.
        RefreshProfileAfterJoining(*this, [this] {
            FrameTaskRunner::RunTask(UpdatePlayerTeam(), {}, std::bind_front(&StateManager::AnnounceTeamJoined, this),
                                     FrameTaskRunner::LogError("UpdatePlayerTeamAsync", LoadAnew));
        });
        // Set without waiting for the fetches above, since CurrentMatchIsPlayable compares match
        // times with it. The stored copy lets the time outlast this run.
        teamJoinTime = Engine::WallClock::Now();
        Platform::Prefs().SetString(StoredKeys::kJoinTeamTime, UI::Times::ToText(teamJoinTime));
    };
    FrameTaskRunner::RunTask(_client->JoinTeam(teamId), before, onJoined, reportFailure);
}

void StateManager::CreateTeam(const QString& title, const QString& description, const QString& region,
                              Action onException) {
    Log::Info("Create team {0} with description {1} in region {2}", title, description, region);
    const auto onCreated = [this](const GetTeamResponse& reply) {
        // Reported here and not at the request, so a refused creation counts as no spending.
        ReportCreditsSpent();
        // The reply already holds the new team, so no team fetch is needed, unlike in JoinTeam. It
        // is copied into a shared pointer because the reference may not outlive this callback,
        // while the profile fetch ends later.
        RefreshProfileAfterJoining(*this, [this, team = std::make_shared<const GetTeamResponse>(reply)] {
            SetUserTeam(team);
            AnnounceTeamJoined();
        });
    };
    FrameTaskRunner::RunTask(_client->CreateTeam(title, description, region), {}, onCreated,
                             FrameTaskRunner::LogError("CreateTeam", std::move(onException)));
}

// Called once the profile and the team are up to date, because the day strips and league headers
// are redrawn at once.
void StateManager::AnnounceTeamJoined() {
    OnTeamJoined.Raise();
    for (auto* strip : Engine::FindAllOfType<UI::Meta::DaySwitcher>())
        strip->RenderLeagueDays();
    for (auto* header : Engine::FindAllOfType<UI::Meta::LeagueInfo>())
        header->Render();
}

void StateManager::LeaveMyTeam() {
    // Goes out before the server is asked, so listeners have to be ready to take the change back
    // on OnTeamLeaveFailed.
    OnTeamLeave.Raise();
    const auto onLeft = [this] {
        // The team is removed from the local profile by hand, which spares a fetch.
        if (_userProfile)
            _userProfile->clear_currentteamid();
        SetUserProfileFromReply(_userProfile);
        SetUserTeam(nullptr);
        // Comes last, so that the new scene starts without the old team.
        UI::SceneLoader::Instance().LoadGameScene();
    };
    FrameTaskRunner::RunTask(_client->LeaveMyTeam(), {}, onLeft,
                             FrameTaskRunner::LogError("LeaveMyTeam", [] { OnTeamLeaveFailed.Raise(); }));
}

void StateManager::KickPlayerFromTeam(const QString& userId, Action before, Action onError) {
    FrameTaskRunner::RunTask(
        _client->KickPlayer(userId), before, [this] { UpdatePlayerTeamAsync(); },
        FrameTaskRunner::LogError("KickPlayerFromTeam", std::move(onError)));
}

void StateManager::SetCaptain(const QString& newCaptainId, Action onComplete) {
    // The badges and the captain's controls follow the team record, which the hand-over has changed; the caller
    // goes on with the record as it was when it cannot be fetched.
    const auto refreshTeam = [this, onComplete = std::move(onComplete)] {
        // The same callback serves success and failure, so it runs either way once the promotion
        // has gone through. If the promotion itself fails, it is not called.
        FrameTaskRunner::RunTask(UpdatePlayerTeam(), {}, onComplete,
                                 FrameTaskRunner::LogError("UpdatePlayerTeamAsync", onComplete));
    };
    FrameTaskRunner::RunTask(_client->PromoteCaptain(newCaptainId), {}, refreshTeam,
                             FrameTaskRunner::LogError("PromoteCaptain"));
}

// The task goes back to the caller, who has to deal with its failure; nothing is logged here.
Engine::Task<> StateManager::ChangeTeamMinLevel(int level) {
    return _client->ChangeTeamMinLevel(level);
}

void StateManager::DonateTeamCoins(int hardCurrencyAmount, Action before) {
    const auto onBought = [this] {
        // The purchase touches both the team and the player, so both records are fetched again,
        // neither waiting for the other.
        UpdatePlayerTeamAsync();
        FetchUserAsync();
        ReportCreditsSpent();
    };
    FrameTaskRunner::RunTask(_client->BuyTeamCoins(hardCurrencyAmount), before, onBought,
                             FrameTaskRunner::LogError("BuyTeamCoins"));
}

// On failure `onComplete` is not called, and the log entry is the only trace.
void StateManager::GetTeamDetailsAsync(const QString& teamId, Completion<GetTeamResponse> onComplete) {
    FrameTaskRunner::RunTask(_client->GetTeam(teamId), {}, std::move(onComplete),
                             FrameTaskRunner::LogError("GetTeamDetailsAsync"));
}

GetTeamResponse StateManager::GetTeamDetailsBlocking(const QString& teamId) {
    return _client->GetTeamBlocking(teamId);
}

QStringList StateManager::GetRegions() const {
    QStringList names;
    for (const auto& region : GetGameSettings().general().regions())
        names.append(Engine::ToQt(region.name()));
    return names;
}

void StateManager::RenderOwnTeam() {
    if (auto* table = Engine::TryFindOfType<UI::Meta::PlayersTeamTable>()) {
        table->TeamToRender = _userTeam;
        table->UserProfile = GetUserProfile();
        table->Render();
    }
    // The notice would hide the popup in which the player has just chosen a language.
    const auto* switcher = Engine::TryFindOfType<UI::ScreenSwitcher>();
    // Without a switcher the notice is shown too.
    if (!switcher || !switcher->IsShowingTextsAgain())
        UI::Popup::PopupManager::Instance().ShowTeamPlayersInfo();
}

// The buffer is taken by value because a coroutine's reference parameter could dangle once it
// suspends.
Engine::Task<Proto::Team::UploadStatus> StateManager::UploadTeamLogo(QByteArray logoBuffer) {
    try {
        const Engine::Task<Proto::Team::UploadStatus> upload = _client->UploadTeamLogo(CutIntoChunks(logoBuffer));
        const Proto::Team::UploadStatus status = co_await upload;
        Log::Info("Upload of custom team logo success: {0}", status.success() ? "True" : "False");
        // A refusal arrives as an ordinary reply. Throwing turns it into a failure like the
        // others: the general handler below logs it and passes it on to the awaiting caller.
        if (!status.success())
            throw std::runtime_error("The server did not accept the logo: " + status.message());
        co_return status;
    } catch (const RpcException& failure) {
        Log::Error("gRPC error. Status: {0}, Details: {1}", NameOf(failure.Code()), failure.Detail());
        for (const auto& [key, value] : failure.Trailers())
            Log::Error("Trailer: {0} - {1}", key, value);
        throw;
    } catch (const std::exception& failure) {
        Log::Error("Unexpected error during upload: {0}", failure.what());
        throw;
    }
}

void StateManager::ListGiftsAsync(Completion<Proto::Gift::ListGiftResponse> onComplete) {
    FrameTaskRunner::RunTask(_client->ListGifts(), {}, std::move(onComplete),
                             FrameTaskRunner::LogError("ListGiftsAsync"));
}

void StateManager::RenderGifts() {
    ListGiftsAsync([](const Proto::Gift::ListGiftResponse& reply) { OnGiftsLodaded.Raise(reply); });
}

void StateManager::CheckGifts() {
    Log::Info("Checking for new gifts");
    ListGiftsAsync([](const Proto::Gift::ListGiftResponse& reply) {
        const std::string lastSeen = Engine::ToStd(Platform::Prefs().GetString(StoredKeys::kLastGiftRendered));
        // Only the last gift is compared, so several new ones raise one event. With gifts A, B and
        // C listed and B stored, C differs and the event goes out; with C stored nothing happens.
        // The stored id is not updated here, so later checks raise the event again until it is.
        if (reply.gifts().empty() || reply.gifts().rbegin()->giftid() == lastSeen)
            return;
        Log::Info("Player has new gift");
        OnNewGift.Raise();
    });
}

void StateManager::SendGiftAsync(const QString& giftId, const QString& playerId, Action before) {
    FrameTaskRunner::RunTask(_client->SendGift(giftId, playerId), before, {},
                             FrameTaskRunner::LogError("SendGiftAsync"));
}

Engine::Task<> StateManager::ClaimGift(QString giftId) {
    const auto claim = _client->ClaimFloorGift(giftId, CurrentViewedInning);
    co_await claim;
}

void StateManager::ClaimGiftAsync(const QString& giftId, Action before, Action onClaimed) {
    // The top bar shows what the gift gave on the page where it was claimed.
    const auto granted = [this, onClaimed = std::move(onClaimed)] {
        // Started but not awaited, so `onClaimed` may run before the new profile has arrived.
        FetchUserAsync();
        if (onClaimed)
            onClaimed();
    };
    FrameTaskRunner::RunTask(ClaimGift(giftId), before, granted, FrameTaskRunner::LogError("ClaimGiftAsync"));
}

} // namespace Network
