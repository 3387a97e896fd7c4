/*
 * Serves the game's gRPC interface on a loopback port and passes what arrives to the Switchboard.
 * Unary calls run through Service, whose methods hand the matching function in Calls to the
 * Switchboard and turn a Refusal into a status. The three duplex calls are Stream objects driven
 * by one thread that takes completions from a queue; each stream owns itself and starts a
 * successor once a caller arrives. GrpcEndpoint builds these parts in a fixed order and takes them
 * down by stopping the server, then the queue, then the thread.
 */
#include "standin/transport/GrpcEndpoint.h"

#include "proto/Service.h"
#include "standin/calls/Calls.h"
#include "standin/transport/Switchboard.h"

#include <grpcpp/server_builder.h>

#include <thread>

namespace Standin {

namespace {

using Monolith = Proto::Monolith::MonolithService;

// Unary calls may block on a thread of their own. The streams are asynchronous, since the server must be able to end
// one with a status while a read is pending.
using ServiceBase = Monolith::WithAsyncMethod_ChatSubscription<
    Monolith::WithAsyncMethod_SpinSubscription<Monolith::WithAsyncMethod_UnitedMatchSubscription<Monolith::Service>>>;

/// What the completion queue's thread runs when an operation has completed or failed.
using Completion = std::function<void(bool ok)>;

// ToStatus casts the number across, so both enumerations must agree. This checks the highest one,
// 16.
static_assert(int(Code::Unauthenticated) == grpc::StatusCode::UNAUTHENTICATED);

grpc::Status ToStatus(Code code, const std::string& detail) {
    return {static_cast<grpc::StatusCode>(code), detail};
}

// The value is not null-terminated, hence the explicit length. A call without the header gives an
// empty string.
std::string TokenOf(const grpc::ServerContext& context) {
    const auto entry = context.client_metadata().find("authorization");
    return entry == context.client_metadata().end() ? "" : std::string(entry->second.data(), entry->second.size());
}

// These two are declared but not defined. They appear inside decltype, where the compiler deduces
// the message types from the signature of a function in Calls.
template <typename Reply, typename Request>
Request RequestOf(Reply (*)(World&, const Request&));
template <typename Reply, typename Request>
Reply ReplyOf(Reply (*)(World&, const Request&));

// Overrides a unary method of the generated base with the function of the same name in `Calls`.
#define STANDIN_ANSWER(Method)                                                                                         \
    grpc::Status Method(grpc::ServerContext* context, const decltype(RequestOf(&Calls::Method))* request,              \
                        decltype(ReplyOf(&Calls::Method))* reply) override {                                           \
        return Answer(#Method, *context, *request, *reply,                                                             \
                      [&](World& world) { *reply = Calls::Method(world, *request); });                                 \
    }

// gRPC calls these methods from its own threads, possibly several at once. The handler is passed
// on and not run here, so access to the World stays in the Switchboard's hands.
class Service final : public ServiceBase {
public:
    explicit Service(Switchboard& switchboard) : _switchboard(switchboard) {}

    // A name listed here needs both a method in the generated base and a function in Calls that
    // takes a World and a const request. If either is absent or its types differ, the override
    // does not compile.
    STANDIN_ANSWER(GuestLogin)
    STANDIN_ANSWER(RegisterPushNotifications)
    STANDIN_ANSWER(GetSettings)
    STANDIN_ANSWER(FinishFtue)
    STANDIN_ANSWER(GetMyProfile)
    STANDIN_ANSWER(GetOtherProfile)
    STANDIN_ANSWER(ChangeUsername)
    STANDIN_ANSWER(UpdateProfile)
    STANDIN_ANSWER(GetProfileDebug)
    STANDIN_ANSWER(SetEnergy)
    STANDIN_ANSWER(ResetMyProfile)
    STANDIN_ANSWER(ListReward)
    STANDIN_ANSWER(ClaimReward)
    STANDIN_ANSWER(GetRewardForSocialVisit)
    STANDIN_ANSWER(ListGift)
    STANDIN_ANSWER(ChooseReceiver)
    STANDIN_ANSWER(ClaimFloorGift)
    STANDIN_ANSWER(AddReferral)
    STANDIN_ANSWER(ClaimReferral)
    STANDIN_ANSWER(GetReferrals)
    STANDIN_ANSWER(PurchaseIap)
    STANDIN_ANSWER(PurchaseEnergy)
    STANDIN_ANSWER(GetStarterOffer)
    STANDIN_ANSWER(GetTimeLimitedOffers)
    STANDIN_ANSWER(GetTeam)
    STANDIN_ANSWER(SearchTeam)
    STANDIN_ANSWER(ListTransferTeam)
    STANDIN_ANSWER(CreateTeam)
    STANDIN_ANSWER(JoinTeam)
    STANDIN_ANSWER(LeaveMyTeam)
    STANDIN_ANSWER(KickPlayer)
    STANDIN_ANSWER(SetCaptain)
    STANDIN_ANSWER(ChangeMinLevelForTeam)
    STANDIN_ANSWER(BuyTeamCoins)
    STANDIN_ANSWER(LevelUpFacility)
    STANDIN_ANSWER(SpeedupFacility)
    STANDIN_ANSWER(ListMessages)
    STANDIN_ANSWER(ListFutureMatch)
    STANDIN_ANSWER(ListMatchByDay)
    STANDIN_ANSWER(GetSubscriptionMatchState)
    STANDIN_ANSWER(ClaimLiveBonus)
    STANDIN_ANSWER(ChangeEmoji)
    STANDIN_ANSWER(CreatePvPMatch)
    STANDIN_ANSWER(ResetDebugMatches)
    STANDIN_ANSWER(GetWorldCupGroup)
    STANDIN_ANSWER(GetLeagueCupGroup)
    STANDIN_ANSWER(GetSuperCupGroup)
    STANDIN_ANSWER(GetLeagueGroup)
    STANDIN_ANSWER(GetPowerLeaderboard)
    STANDIN_ANSWER(GetScoreLeaderboard)
    STANDIN_ANSWER(GetMvpLeaderboard)
    STANDIN_ANSWER(GetTopUsersByLevel)
    STANDIN_ANSWER(GetTopUsersByMedalPoints)
    STANDIN_ANSWER(GetTopUsersBySeasonPower)
    STANDIN_ANSWER(GetTopTeamsByLevel)
    STANDIN_ANSWER(GetTopTeamsBySeasonPower)
    STANDIN_ANSWER(GetTopTeamsByStadiumLevel)

    grpc::Status ChangeTeamLogo(grpc::ServerContext* context, grpc::ServerReader<Proto::Team::FileChunk>* reader,
                                Proto::Team::UploadStatus* reply) override {
        // Collects the chunks in order of arrival, because the handler judges the picture by its
        // first bytes and stores it as a whole.
        Proto::Team::FileChunk picture;
        for (Proto::Team::FileChunk chunk; reader->Read(&chunk);)
            picture.mutable_content()->append(chunk.content());
        // Read returns false at the regular end and also when the call breaks off. Without this
        // check, half a picture could be paid for and stored.
        if (context->IsCancelled())
            return grpc::Status::CANCELLED;
        return Answer("ChangeTeamLogo", *context, picture, *reply,
                      [&](World& world) { *reply = Calls::ChangeTeamLogo(world, picture); });
    }

private:
    // The lambda lets the Switchboard ask whether the caller has given up. It refers to the
    // context, so it must not be used after this call returns.
    grpc::Status Answer(const char* method, grpc::ServerContext& context, const Message& request, Message& reply,
                        const std::function<void(World&)>& handler) {
        try {
            _switchboard.Answer({method, TokenOf(context), request, [&] { return context.IsCancelled(); }}, reply,
                                handler);
            return grpc::Status::OK;
        } catch (const Refusal& refusal) {
            return ToStatus(refusal.StatusCode(), refusal.what());
        }
    }

    Switchboard& _switchboard;
};

#undef STANDIN_ANSWER

/// One call of a duplex stream, from waiting for a caller to its last completion, at which it deletes itself.
template <typename Request, typename Reply>
class Stream final : public StreamWriter {
public:
    using Channel = grpc::ServerAsyncReaderWriter<Reply, Request>;

    // What a stream needs to start its successor. Each stream keeps a copy, but the service, queue
    // and switchboard are references and must outlive all streams.
    struct Listener {
        const char* method;
        void (Service::*request)(grpc::ServerContext*, Channel*, grpc::CompletionQueue*, grpc::ServerCompletionQueue*,
                                 void*);
        Service& service;
        grpc::ServerCompletionQueue& queue;
        Switchboard& switchboard;
    };

    static void Listen(const Listener& listener) {
        // Nobody else keeps this pointer for deletion. The stream deletes itself in OnAccepted or
        // EndDirection.
        auto* stream = new Stream(listener);
        (listener.service.*listener.request)(&stream->_context, &stream->_channel, &listener.queue, &listener.queue,
                                             &stream->_accepted);
    }

    void Write(const Message& message) override {
        const std::scoped_lock lock(_mutex);
        // The message must be of this stream's reply type; for another type the cast throws
        // std::bad_cast.
        _outbox.push_back(dynamic_cast<const Reply&>(message));
        SendNext();
    }

    // The first status wins, and later calls leave it alone. Messages already in the outbox still
    // go out ahead of it.
    void Finish(Code code, const std::string& detail) override {
        const std::scoped_lock lock(_mutex);
        if (!_status)
            _status = ToStatus(code, detail);
        SendNext();
    }

private:
    explicit Stream(const Listener& listener) : _listener(listener) {}

    void OnAccepted(bool ok) {
        // The server shut down before a caller came. No other operation was started, so the stream
        // can go at once.
        if (!ok) {
            delete this;
            return;
        }
        // The successor listens before this call is served, so the next caller need not wait for
        // its end. The read started below cannot complete ahead of Open, because its completion
        // runs on this same thread.
        Listen(_listener);
        _channel.Read(&_request, &_read);
        _listener.switchboard.Open(*this, _listener.method, TokenOf(_context));
    }

    void OnRead(bool ok) {
        if (ok) {
            // Hands over a copy, since the next read overwrites _request.
            _listener.switchboard.Receive(*this, std::make_shared<Request>(_request));
            // The lock ends with this block. Finish below takes the same mutex, which is not
            // recursive, so holding on to it would deadlock.
            const std::scoped_lock lock(_mutex);
            if (!_status) {
                _channel.Read(&_request, &_read);
                return;
            }
        }
        // Reached when the caller has ended its side or a status is already set. The Switchboard
        // must let go of the stream before it can be deleted. Finish then supplies Ok unless
        // another status was set.
        _listener.switchboard.Forget(*this);
        Finish(Code::Ok, {});
        EndDirection();
    }

    void OnWritten() {
        const std::scoped_lock lock(_mutex);
        // The message sent stays at the front until now, and removing it makes way for the next. A
        // failed write is treated the same way, so the queue still drains down to the status.
        _outbox.pop_front();
        _sending = false;
        SendNext();
    }

    /// gRPC allows one pending write, and the status counts as the last.
    void SendNext() {
        // The caller must hold _mutex. After the status has been handed over, _sending stays true,
        // because its completion leads to EndDirection and not to OnWritten; this blocks any
        // further operation.
        if (_sending)
            return;
        _sending = !_outbox.empty() || _status;
        if (!_outbox.empty())
            _channel.Write(_outbox.front(), &_written);
        else if (_status)
            _channel.Finish(*_status, &_finished);
    }

    // Runs once when reading has ended and once when the status has been delivered, in either
    // order, and the second run deletes the stream. Both come from the completion thread, so the
    // counter needs no lock.
    void EndDirection() {
        if (--_openDirections == 0)
            delete this;
    }

    Listener _listener;
    grpc::ServerContext _context;
    Channel _channel{&_context};
    Request _request;
    int _openDirections = 2;

    // Guards the three members below, which Write and Finish may change from other threads while
    // completions run.
    std::mutex _mutex;
    std::deque<Reply> _outbox;
    std::optional<grpc::Status> _status;
    bool _sending = false;

    // The addresses of these four members are the tags given to gRPC, so a stream must stay where
    // it was created until its last completion.
    Completion _accepted = [this](bool ok) { OnAccepted(ok); };
    Completion _read = [this](bool ok) { OnRead(ok); };
    Completion _written = [this](bool) { OnWritten(); };
    Completion _finished = [this](bool) { EndDirection(); };
};

// Every tag on this queue must point to a Completion. Next returns false once the queue is shut
// down and empty, which ends the thread.
void RunCompletions(grpc::CompletionQueue& queue) {
    void* tag = nullptr;
    bool ok = false;
    while (queue.Next(&tag, &ok)) {
        // A copy, since the stream that holds the original may delete itself.
        const Completion completion = *static_cast<Completion*>(tag);
        completion(ok);
    }
}

} // namespace

// Members are destroyed in reverse order, so the server goes before the queue and the service it
// uses.
struct GrpcEndpoint::Parts {
    explicit Parts(Switchboard& switchboard) : service(switchboard) {}

    Service service;
    std::unique_ptr<grpc::ServerCompletionQueue> queue;
    std::unique_ptr<grpc::Server> server;
    std::thread completions;
    int port = 0;
};

GrpcEndpoint::GrpcEndpoint(Switchboard& switchboard) : _parts(std::make_unique<Parts>(switchboard)) {
    grpc::ServerBuilder builder;
    // Port 0 lets the system choose. The chosen number is written to port when the server starts.
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &_parts->port);
    // With port reuse, two stand-ins that start side by side could be given the same port.
    builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
    builder.RegisterService(&_parts->service);
    // The queue has to be added before BuildAndStart, and the streams can listen only after it.
    _parts->queue = builder.AddCompletionQueue();
    _parts->server = builder.BuildAndStart();
    if (!_parts->server)
        throw std::runtime_error("The game service cannot listen");

    Service& service = _parts->service;
    grpc::ServerCompletionQueue& queue = *_parts->queue;
    Stream<Proto::Chat::MessageRequest, Proto::Chat::ListMessagesResponse>::Listen(
        {kChatStream, &Service::RequestChatSubscription, service, queue, switchboard});
    Stream<Proto::Match::SpinRequest, Proto::Match::SpinResponse>::Listen(
        {kSpinStream, &Service::RequestSpinSubscription, service, queue, switchboard});
    Stream<Proto::Match::GetMatchStateRequest, Proto::Match::SubscriptionMatchState>::Listen(
        {kMatchStream, &Service::RequestUnitedMatchSubscription, service, queue, switchboard});
    _parts->completions = std::thread([&queue] { RunCompletions(queue); });
}

GrpcEndpoint::~GrpcEndpoint() {
    // This cancels the open calls and waits until they are gone, so nothing starts an operation on a closed queue.
    _parts->server->Shutdown(std::chrono::system_clock::now());
    // What is still pending comes out as failed, so streams waiting for a caller delete
    // themselves. The thread ends when the queue is empty, and the join waits for that.
    _parts->queue->Shutdown();
    _parts->completions.join();
}

std::string GrpcEndpoint::Target() const {
    return "127.0.0.1:" + std::to_string(_parts->port);
}

// Takes the bare method name, such as "JoinTeam", and puts the full service name in front. Gives
// null for a name the service does not have.
const google::protobuf::MethodDescriptor* GrpcEndpoint::FindMethod(const std::string& name) {
    return google::protobuf::DescriptorPool::generated_pool()->FindMethodByName(
        std::string(Monolith::service_full_name()) + "." + name);
}

} // namespace Standin
