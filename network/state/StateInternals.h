#pragma once

#include "app/countries/CountryDatabase.h"
#include "network/FrameTaskRunner.h"
#include "network/ServerClient.h"
#include "network/StateManager.h"
#include "network/state/Guarded.h"

namespace Network {

template <typename Request, typename Reply>
class LiveStream;

/// The last group of one cup that a blocking call has fetched.
template <typename Group>
struct KeptGroup {
    QString id;
    std::shared_ptr<const Group> group;
};

struct PlayerIds {
    QString userId;
    QString teamId;
};

struct StateManager::Internals {
    explicit Internals(StateManager& sm);
    ~Internals();

    App::CountryDatabase countryDatabase;
    // Held by pointer: their screens' headers stay out of this one.
    std::unique_ptr<UI::Meta::StadiumFacilityTypeDatabase> stadiumFacilityDatabase;
    std::unique_ptr<UI::Meta::StadiumInfo> stadiumInfo;

    // Loading
    Engine::RoutineHandle loading;
    Engine::Event<> onGameReady;
    int signInAttempts = 0;
    bool lastLoadingFailed = false;

    // Screens
    QPointer<UI::SubScreen> currentSubScreen;
    QString currentSubScreenName;
    /// The game time of the last activity.
    double timeRunning = 0;
    /// Counts the requests for the matches of a day.
    quint64 dayRequests = 0;

    // Streams
    std::shared_ptr<LiveStream<Proto::Chat::MessageRequest, Proto::Chat::ListMessagesResponse>> chatStream;
    std::shared_ptr<LiveStream<Proto::Match::SpinRequest, Proto::Match::SpinResponse>> spinStream;
    std::shared_ptr<LiveStream<Proto::Match::GetMatchStateRequest, Proto::Match::SubscriptionMatchState>> matchStream;
    /// The team screen is made a few frames after the game scene, and may miss the pages that came before.
    std::optional<std::vector<Proto::Chat::ChatMessage>> chatMessages;

    // Refreshes
    Engine::RoutineHandle profileCheck;
    Engine::RoutineHandle rewardsCheck;
    /// A profile refresh has failed, and the next failure returns to the entry scene.
    bool recoveryModeALARM = false;
    /// The game time until which profile fetches wait after that failure. Game time, since the device's clock may
    /// be set back, and a cooldown on it would then hold every fetch back for as long.
    double serverProfileFetchCooldown = 0;
    /// Profile fetches are numbered as they are asked for; a reply older than the profile that stands is dropped.
    quint64 profileFetches = 0;
    quint64 newestProfileFetch = 0;

    // All that workers may touch besides the server link. The profile is patched in place, so they get only its ids.
    Guarded<std::optional<PlayerIds>> playerIds;
    Guarded<TeamPtr> team;
    Guarded<KeptGroup<Proto::WorldCup::GetWorldCupGroupResponse>> lastWorldCupGroup;
    Guarded<KeptGroup<Proto::LeagueCup::GetLeagueCupGroupResponse>> lastLeagueCupGroup;
    Guarded<KeptGroup<Proto::SuperCup::GetSuperCupGroupResponse>> lastSuperCupGroup;
};

template <typename Message>
std::vector<Message> ToVector(const google::protobuf::RepeatedPtrField<Message>& messages) {
    return {messages.begin(), messages.end()};
}

/// Makes the match onboarding start over.
void ClearOnboardingMarks();

} // namespace Network
