/*
 * Checks, saves, shows and resets the local player's profile, and holds a few debug calls. Saving
 * runs through one checked path: a refused profile never reaches the server, and an accepted one
 * is sent by a task whose reply refreshes the local profile before OnProfileLoaded tells the
 * screens. Resetting undoes the signed-in state step by step, goes back to the entry scene and
 * starts a new sign-in, on which the loading there waits.
 */
#include "config/GameConfigSettings.h"
#include "engine/time/WallClock.h"
#include "network/Saturate.h"
#include "network/StoredKeys.h"
#include "network/state/StateInternals.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/localization/format/Times.h"
#include "ui/meta/profile/PlayerProfileExtensions.h"
#include "ui/meta/profile/ProfileValidators.h"
#include "ui/shell/loading/SceneLoader.h"

namespace Network {

namespace Log = Engine::Log;
namespace Profiles = UI::Meta::PlayerProfileExtensions;
using Engine::ToQt;
using Proto::Profile::GetMyProfileResponse;

bool StateManager::SavePlayerProfile(const UI::Meta::IPlayerProfile& profile, Action onError) {
    return SavePlayerProfileInternal(profile, true, std::move(onError));
}

// True means that the request was handed over, not that the server accepted it; that outcome
// arrives later through onSaved or onError. False means that the profile was refused here, and
// onError is not called then, so callers must look at the result as well.
bool StateManager::SavePlayerProfileInternal(const UI::Meta::IPlayerProfile& profile, bool validateProfileCompleteness,
                                             Action onError) {
    if (!profile.IsLocalPlayer() || profile.UserId() != ToQt(GetUserProfile()->userid())) {
        Log::Error("Can't save profile of a different player.");
        return false;
    }
    std::unique_ptr<UI::Meta::AProfileValidatorBase> validator;
    if (validateProfileCompleteness)
        validator = std::make_unique<UI::Meta::ProfileCompletenessValidator>(profile, CountryDatabase());
    else
        validator = std::make_unique<UI::Meta::ProfileCorrectnessValidator>(profile);
    if (!validator->IsValid()) {
        Log::Error("Can't save invalid profile: {0}", validator->ToString());
        return false;
    }

    // The reply is copied into shared ownership because the refresh finishes after this callback
    // has returned, and its continuation still needs the data. OnProfileLoaded is raised in that
    // continuation, so listeners hear of the save after the refresh.
    const auto onSaved = [this](const GetMyProfileResponse& reply) {
        const auto saved = std::make_shared<GetMyProfileResponse>(reply);
        UpdatePlayerProfileAsync(saved, [saved] { OnProfileLoaded.Raise(Profiles::AsPlayerProfile(saved)); });
    };
    FrameTaskRunner::RunTask(_client->UpdatePlayerProfile(profile), {}, onSaved,
                             FrameTaskRunner::LogError("UpdatePlayerProfile", std::move(onError)));
    return true;
}

void StateManager::SavePlayerLanguage(const QString& language) {
    // The stored language changes at once, whatever becomes of the save. If the profile keeps
    // another language, AdoptProfileLanguage puts that one back at the next loading.
    Platform::Prefs().SetString(StoredKeys::kLanguage, language);
    UI::Meta::ProfileModification edited = Profiles::Modify(GetPlayerProfile());
    edited.SetLanguage(language);
    // Before registration the profile is checked by ProfileCorrectnessValidator instead of
    // ProfileCompletenessValidator, so a language can be chosen that early.
    SavePlayerProfileInternal(edited, Profiles::IsRegistered(edited), {});
}

void StateManager::SetPlayerNickname(const QString& newNick) {
    FrameTaskRunner::RunTask(_client->SetPlayerNickName(newNick), {}, {},
                             FrameTaskRunner::LogError("SetPlayerNickName"));
}

void StateManager::RenderPlayerProfile() {
    UI::Meta::PlayerProfilePtr profile = GetPlayerProfile();
    // An empty CurrentViewedPlayer stands for the local player. Otherwise the other player's
    // profile is requested right here, and the caller waits for the reply.
    if (CurrentViewedPlayer.isEmpty()) {
        Log::Info("Rendering profile of {0}", profile->UserId());
    } else {
        Log::Info("Rendering profile of player {0}", CurrentViewedPlayer);
        profile = Profiles::AsPlayerProfile(std::make_shared<const Proto::Profile::GetOtherProfileResponse>(
                                                _client->GetOtherPlayersProfile(CurrentViewedPlayer)),
                                            *this);
    }
    OnProfileLoaded.Raise(profile);
}

bool StateManager::PlayerWasPreRegistered() const {
    // Without a profile, or with a time that can't be parsed, the answer is false. A registration
    // at exactly PreRegistrationDate doesn't count either.
    const auto registered = _userProfile ? UI::Times::Parse(_userProfile->registeredtime()) : std::nullopt;
    return registered && *registered < GameConfigSettings().PreRegistrationDate;
}

// Changes the profile in memory and sends nothing. The three experience values are text fields in
// the message, hence the conversions.
void StateManager::FakeFtueProfile(int energy, int experience, int gloves, int nextLevelExp, int lastLevelExp) {
    const ProfilePtr profile = GetUserProfile();
    profile->set_energy(energy);
    profile->set_currentexp(std::to_string(experience));
    profile->set_gloves(gloves);
    profile->set_nextlevelexp(std::to_string(nextLevelExp));
    profile->set_lastlevelexp(std::to_string(lastLevelExp));
}

void StateManager::FinishFtue() {
    FrameTaskRunner::RunTask(
        _client->FinishFtue(), [] { UI::SceneLoader::Instance().LoadRegistrationScene(); }, {},
        FrameTaskRunner::LogError("FinishFtue"));
}

void StateManager::ResetProfile() {
    try {
        // The server goes first: if this call throws, the local state, the token and the scene
        // stay as they were, and no new sign-in starts.
        _client->ResetMyProfile();
        _internals->profileCheck.Stop();
        _internals->rewardsCheck.Stop();
        CleanStreams();
        SetUserProfileFromReply(nullptr);
        SetUserTeam(nullptr);
        CurrentViewedMatch.clear();
        CurrentViewedInning.clear();
        CurrentViewedPlayer.clear();
        CurrentMatchState.reset();

        // InitiateLoading waits in WaitForSignIn as long as this is false, so it has to be cleared
        // before the entry scene loads. With the stored token deleted too, the sign-in below
        // doesn't pick up the old account's token.
        _isUserSignedIn = false;
        _client->ClearAuthToken();
        Platform::Credentials().Delete(StoredKeys::kAuthToken);
        Platform::Prefs().DeleteKey(StoredKeys::kLanguage);
        UI::SceneLoader::Instance().LoadEntryScene();
    } catch (const std::exception& failure) {
        Log::Error("Reset profile failed");
        return Log::Info("{0}", failure.what());
    }
    GameServicesSignIn();
}

Proto::Profile::GetProfileDebugResponse StateManager::DebugProfilePool() {
    return _client->ProfilePoolDebug(ToQt(GetUserProfile()->userid()));
}

void StateManager::AddEnergy(int value) {
    const ProfilePtr profile = GetUserProfile();
    // The server gets the new total, the local profile the difference: with 40 energy and a value
    // of 5, 45 is sent and 5 is added locally. The sum is formed in 64 bits, so 2147483600 + 100
    // doesn't overflow before Saturate sees it.
    _client->DebugEnergy(Saturate(qint64{profile->energy()} + value), ToQt(profile->userid()));
    ModifyLocalEnergy(value);
}

void StateManager::ResetDebugMatches() {
    _client->ResetDebugMatches();
}

void StateManager::DebugSaveSpin(const QString& spinOutcome) {
    _spinHistory.push_back({spinOutcome, Engine::WallClock::Now().toLocalTime()});
}

} // namespace Network
