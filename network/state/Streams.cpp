/*
 * Keeps three live server streams, for chat, spins and the viewed match, and turns their replies
 * into events for the screens. CreateStreams has to run before InitStreams, CleanStreams or a
 * write, since it makes the objects those dereference. The selection methods record the viewed
 * match and inning, whose ids later requests, spins and rendering read. Match states land in
 * CurrentMatchState, while chat lists, pushed or fetched, pass through one delivery method.
 */
#include "engine/time/WallClock.h"
#include "network/Saturate.h"
#include "network/StoredKeys.h"
#include "network/state/LiveStream.h"
#include "network/state/StateInternals.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/localization/format/Times.h"

namespace Network {
namespace {

namespace Log = Engine::Log;
using Engine::ToStd;
using Proto::Match::SubscriptionMatchState;

constexpr double kChatFetchDelaySeconds = 0.3;

template <typename Request, typename Reply>
auto MakeStream(StateManager& sm, ServerClient& client, std::string name,
                std::shared_ptr<DuplexCall<Request>> (ServerClient::*open)(StreamReader<Reply>), Action onOpened,
                Completion<Reply> onReply) {
    using Stream = LiveStream<Request, Reply>;
    // The bound client is a raw pointer, so the client has to outlive the stream.
    return std::make_shared<Stream>(sm, typename Stream::Setup{std::move(name), std::bind_front(open, &client),
                                                               std::move(onOpened), std::move(onReply)});
}

} // namespace

void StateManager::CreateStreams() {
    _internals->chatStream = MakeStream(*this, *_client, "Chat", &ServerClient::CreateChatSubscription, {},
                                        [this](const Proto::Chat::ListMessagesResponse& reply) {
                                            Log::Info("Loaded new chat messages");
                                            DeliverChatMessages(reply);
                                        });
    _internals->spinStream = MakeStream(
        *this, *_client, "Spin", &ServerClient::CreateSpinSubscription, [] { ReAllowSpin.Raise(); },
        [](const Proto::Match::SpinResponse& reply) {
            Log::Info("Spin response received");
            OnSpinResponseReceived.Raise(reply);
        });
    // The opening callback puts the viewed match on the new stream; with no match viewed, it only
    // logs a warning.
    _internals->matchStream = MakeStream(
        *this, *_client, "Match", &ServerClient::CreateUnitedMatchSubscription,
        [this] { RequestViewedMatch("MatchListener"); }, std::bind_front(&StateManager::OnMatchStateReceived, this));
}

void StateManager::InitStreams() {
    _internals->chatStream->Init();
    _internals->spinStream->Init();
    _internals->matchStream->Init();
}

void StateManager::CleanStreams() {
    _internals->chatStream->Clean();
    _internals->matchStream->Clean();
    _internals->spinStream->Clean();
}

void StateManager::OnMatchStateReceived(const SubscriptionMatchState& state) {
    Log::Info("Match {0} response received", state.matchid());
    // Stored before any rendering, because RenderInning reads it back through
    // GetCurrentSubscriptionMatchState, which replaces a state whose id is not the viewed one.
    CurrentMatchState = std::make_shared<const SubscriptionMatchState>(state);
    if (_internals->currentSubScreenName == "InningSubScreen") {
        Log::Info("Rendering Inning sub screen");
        RenderInning(true);
    } else if (_internals->currentSubScreenName == "MatchSubScreen") {
        Log::Info("Rendering Match sub screen");
        OnMatchLoaded.Raise();
    } else {
        Log::Info("Inning not rendered because different screen is selected.");
    }
}

void StateManager::RequestViewedMatch(const char* caller) {
    if (CurrentViewedMatch.isEmpty())
        return Log::Warning("CurrentViewedMatch is null or empty.");
    Proto::Match::GetMatchStateRequest request;
    request.set_matchid(ToStd(CurrentViewedMatch));
    _internals->matchStream->Write(std::move(request));
    Log::Info("{0} - GetMatchStateRequest sent", caller);
}

void StateManager::MatchSelected(const QString& matchId) {
    // Set first, since RequestViewedMatch takes the id from here.
    CurrentViewedMatch = matchId;
    RequestViewedMatch("MatchSelected");
    ReAllowSpin.Raise();
}

void StateManager::InningSelected(const QString& inningId) {
    CurrentViewedInning = inningId;
    ReAllowSpin.Raise();
}

void StateManager::PlayerSelected(const QString& playerId) {
    CurrentViewedPlayer = playerId;
}

void StateManager::RenderMatch() {
    Log::Info("Rendering match {0}", CurrentViewedMatch);
    RequestViewedMatch("RenderMatch");
}

void StateManager::RenderInning(bool delayed) {
    Log::Info("Rendering inning {0}", CurrentViewedInning);
    const MatchStatePtr match = GetCurrentSubscriptionMatchState();
    OnFloorLoaded.Raise(match, GetCurrentSubscriptionFloorState(), delayed);
}

// Returns the cached state while its id equals the viewed one. Otherwise the caller waits for a
// direct fetch, whose result becomes the new cache.
MatchStatePtr StateManager::GetCurrentSubscriptionMatchState() {
    if (!CurrentMatchState || CurrentMatchState->matchid() != ToStd(CurrentViewedMatch)) {
        CurrentMatchState =
            std::make_shared<const SubscriptionMatchState>(_client->GetSubscriptionMatchState(CurrentViewedMatch));
        Log::Warning("Match state fetched manually. This should be very rare.");
    }
    return CurrentMatchState;
}

FloorStatePtr StateManager::GetCurrentSubscriptionFloorState() {
    const MatchStatePtr match = GetCurrentSubscriptionMatchState();
    const auto floor =
        std::ranges::find(match->floors(), ToStd(CurrentViewedInning), &Proto::Match::SubscriptionFloorState::floorid);
    // The pointer shares ownership of the whole match while pointing at one floor inside it, so
    // the floor stays valid after CurrentMatchState is replaced. An unknown inning gives null.
    return floor == match->floors().end() ? nullptr : FloorStatePtr(match, &*floor);
}

bool StateManager::CurrentMatchIsPlayable() const {
    const auto begins = CurrentMatchState ? UI::Times::Parse(CurrentMatchState->matchtime()) : std::nullopt;
    return begins && CurrentMatchIsPlayable(*begins);
}

bool StateManager::CurrentMatchIsPlayable(const QDateTime& matchBegins) const {
    // Strictly later: after joining at 12:00, a match at 12:01 is playable and one at 12:00 is
    // not.
    return matchBegins > teamJoinTime;
}

bool StateManager::CheckLiveBonusAvailable() {
    // Tested first, which spares a possible fetch of the match.
    if (Platform::Prefs().GetString(StoredKeys::kStep3Spin).isEmpty())
        return false;
    const MatchStatePtr match = GetCurrentSubscriptionMatchState();
    return std::ranges::count(match->claimedlivebonususerids(), GetUserProfile()->userid()) == 0;
}

bool StateManager::SpinningIsFree() const {
    if (!GetGameSettings().events().values().freelivespin().isenabled() || !CurrentMatchState)
        return false;
    // The time is taken once, so the floors are compared with the same instant. A floor without a
    // readable start is passed over.
    return std::ranges::any_of(CurrentMatchState->floors(), [now = Engine::WallClock::Now()](const auto& floor) {
        const std::optional<QDateTime> start = UI::Times::Parse(floor.start());
        return start && *start < now;
    });
}

void StateManager::SendSpinRequest(int energy) {
    SetPlayerActivity();
    try {
        // With a free spin value of 10, spins of 5 or 10 are covered; one of 20 is not and needs
        // that much energy in the profile.
        const bool covered =
            SpinningIsFree() && GetGameSettings().events().values().freelivespin().freespinvalue() >= energy;
        if (!covered && GetUserProfile()->energy() < energy) {
            ReAllowSpin.Raise();
            return OnEnergyPopup.Raise();
        }
        Proto::Match::SpinRequest request;
        request.set_energy(energy);
        request.set_floorid(ToStd(CurrentViewedInning));
        Log::Info("Sending spin request with {0} energy, for floor {1}", energy, CurrentViewedInning);
        _internals->spinStream->Write(std::move(request));
        // Taken off without waiting for the reply, but after the write, so a write that throws
        // costs nothing. The amount is widened before the minus because negating the smallest int
        // would overflow.
        if (!covered)
            ModifyLocalEnergy(Saturate(-qint64{energy}));
    } catch (const std::exception&) {
        // Without this, the screens might wait for a reply that never comes.
        ReAllowSpin.Raise();
        Log::Exception(std::current_exception());
    }
}

void StateManager::ChangeEmoji(const QString& emojiId, const QString& floorId, Action before, Action onError) {
    FrameTaskRunner::RunTask(
        _client->SendEmoji(emojiId, floorId), before, [this] { RequestViewedMatch("ChangeEmoji"); },
        FrameTaskRunner::LogError("SendEmoji", std::move(onError)));
}

void StateManager::SendChatMessage(const QString& message) {
    Proto::Chat::MessageRequest request;
    request.set_text(ToStd(message));
    _internals->chatStream->Write(std::move(request));
    // A list requested at once could be answered before the server has stored the new message.
    After(kChatFetchDelaySeconds, [this] { FetchChatMessages(); });
}

void StateManager::FetchChatMessages() {
    _client->ListMessagesAsync(std::bind_front(&StateManager::DeliverChatMessages, this));
}

void StateManager::DeliverChatMessages(const Proto::Chat::ListMessagesResponse& reply) {
    // Stored before the event goes out, so a screen made later can still read the list. Each reply
    // replaces the former list whole.
    OnChatMessagesLoaded.Raise(_internals->chatMessages.emplace(ToVector(reply.messages())));
}

// Null while nothing is stored, whereas a reply without messages gives an empty list. The next
// delivery replaces the elements, so references to them must not be kept.
const std::vector<Proto::Chat::ChatMessage>* StateManager::ChatMessagesOfThisScene() const {
    return _internals->chatMessages ? &*_internals->chatMessages : nullptr;
}

} // namespace Network
