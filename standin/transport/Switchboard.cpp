/*
 * Takes requests and stream messages under one mutex, logs them and answers with a fault, a script
 * or the current world. Calls through Answer and Serve may wait on the condition variable, which
 * releases the mutex meanwhile; stream messages queue on their stream, and HandleWaiting works
 * them off when a message arrives, on Tick or on Heal. Changes to the world reach the streams
 * through Settle. Tick must keep being called, since passing time and expired delays raise no
 * event of their own.
 */
#include "standin/transport/Switchboard.h"

#include "standin/calls/Calls.h"

#include <google/protobuf/wrappers.pb.h>

#include <algorithm>

namespace Standin {

namespace {

constexpr const char* kSignIn = "GuestLogin";
constexpr const char* kDownDetail = "The server is down";
constexpr std::chrono::milliseconds kAbandonmentPoll{5};

std::shared_ptr<Message> Clone(const Message& message) {
    std::shared_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    return copy;
}

} // namespace

// _clock is declared before _world and so is ready when Now() reads it for the world's start;
// swapping the two members would break this.
Switchboard::Switchboard(const Options& options) : _clock(options.clock), _world(options, Now()) {}

void Switchboard::Answer(const Request& request, Message& reply, const std::function<void(World&)>& handler) {
    Lock lock(_mutex);
    Record(request.method, request.token, request.message);
    WaitOutDelay(lock, request.method, request.abandoned);
    if (request.method != kSignIn)
        CheckToken(request.token);
    StrikeFault(request.method);

    if (const auto scripted = TakeScript(request.method)) {
        reply.CopyFrom(*scripted);
    } else {
        // The handler must see the present time, and Settle then pushes its changes to the streams
        // before the reply goes out. A scripted reply skips all three steps.
        CatchUp();
        handler(_world);
        Settle();
    }
    // Covers scripted sign-ins too: a token they bring is kept, an empty one is replaced, and
    // either is accepted from then on until RevokeTokens.
    if (auto* signIn = dynamic_cast<Proto::Auth::SignInResponse*>(&reply)) {
        if (signIn->token().empty())
            signIn->set_token(_world.NewId("token"));
        _tokens.insert(signIn->token());
    }
    if (_rewriter)
        _rewriter(request.method, reply);
    // Comes last, so the world has already changed and other callers can see it while this reply
    // is kept back.
    WaitOutReplyHold(lock, request.method, request.abandoned);
}

std::string Switchboard::Serve(const std::string& service, const std::string& path,
                               const std::function<std::string(World&)>& handler) {
    google::protobuf::StringValue request;
    request.set_value(path);
    Lock lock(_mutex);
    Record(service, {}, request);
    WaitOutDelay(lock, service, [] { return false; });
    StrikeFault(service);
    CatchUp();
    return handler(_world);
}

void Switchboard::Open(StreamWriter& writer, const std::string& method, const std::string& token) {
    const Lock lock(_mutex);
    _calls.push_back({method, token, nullptr});
    // Ended streams are dropped here and not in End, because End runs inside loops over _streams,
    // where erasing the current element would break the iteration.
    _streams.remove_if([](const Stream& stream) { return !stream.writer; });
    Stream& stream = _streams.emplace_back();
    stream.writer = &writer;
    stream.method = method;
    stream.token = token;
    try {
        CheckUp();
        CheckToken(token);
        PushState(stream);
    } catch (const Refusal& refusal) {
        End(stream, refusal.StatusCode(), refusal.what());
    }
}

void Switchboard::Receive(StreamWriter& writer, std::shared_ptr<const Message> message) {
    const Lock lock(_mutex);
    // An ended stream has lost its writer and is not found, so its late messages are dropped
    // without being logged.
    const auto stream = std::ranges::find(_streams, &writer, &Stream::writer);
    if (stream == _streams.end())
        return;
    _calls.push_back({stream->method, stream->token, message});
    stream->waiting.push_back({std::move(message), SteadyClock::now()});
    if (HandleWaiting())
        Settle();
}

void Switchboard::Forget(StreamWriter& writer) {
    const Lock lock(_mutex);
    _streams.remove_if([&](const Stream& stream) { return stream.writer == &writer; });
}

void Switchboard::Tick() {
    const Lock lock(_mutex);
    if (HandleWaiting() || Now() != _world.now)
        Settle();
}

void Switchboard::Visit(const std::function<void(World&)>& action) {
    const Lock lock(_mutex);
    CatchUp();
    action(_world);
    Settle();
}

std::vector<Call> Switchboard::Calls() {
    const Lock lock(_mutex);
    return _calls;
}

void Switchboard::ClearCalls() {
    const Lock lock(_mutex);
    _calls.clear();
}

int Switchboard::OpenStreams(const std::string& method) {
    const Lock lock(_mutex);
    return static_cast<int>(std::ranges::count_if(
        _streams, [&](const Stream& stream) { return stream.writer && stream.method == method; }));
}

void Switchboard::Script(const std::string& method, const Message& reply, int times) {
    const Lock lock(_mutex);
    _scripts[method].push_back({Clone(reply), times});
}

void Switchboard::Push(const std::string& method, const Message& message) {
    const Lock lock(_mutex);
    for (Stream& stream : _streams) {
        if (stream.writer && stream.method == method)
            Send(stream, message);
    }
}

void Switchboard::Rewrite(Rewriter rewriter) {
    const Lock lock(_mutex);
    _rewriter = std::move(rewriter);
}

void Switchboard::SetFault(const std::string& method, const Fault& fault) {
    const Lock lock(_mutex);
    _faults[method] = fault;
    // Wakes the held requests to look at the new delay, still counted from their arrival: one that
    // has waited 3 s goes on at once if the delay is now 2 s.
    _faultsChanged.notify_all();
}

void Switchboard::HoldNextReply(const std::string& method) {
    const Lock lock(_mutex);
    _replyHolds[method] = ReplyHold::Armed;
}

void Switchboard::Heal(const std::string& method) {
    const Lock lock(_mutex);
    _faults.erase(method);
    _replyHolds.erase(method);
    _scripts.erase(method);
    _faultsChanged.notify_all();
    // Requests held in Answer wake by the notification, but held stream messages have no waiting
    // thread and are handled here.
    if (HandleWaiting())
        Settle();
}

void Switchboard::EndStreams(const std::string& method, Code code, const std::string& detail) {
    const Lock lock(_mutex);
    for (Stream& stream : _streams) {
        if (stream.method == method)
            End(stream, code, detail);
    }
}

void Switchboard::SetDown(bool down) {
    const Lock lock(_mutex);
    _down = down;
    _faultsChanged.notify_all();
    if (!down)
        return;
    for (Stream& stream : _streams)
        End(stream, Code::Unavailable, kDownDetail);
}

void Switchboard::RevokeTokens() {
    const Lock lock(_mutex);
    // Open streams stay open; their next message fails CheckToken in Handle and ends them.
    _tokens.clear();
}

Instant Switchboard::Now() const {
    // Whole seconds, so that a comparison with _world.now holds still within a second: 5.2 s and
    // 5.9 s both give 5.
    return std::chrono::floor<std::chrono::seconds>(_clock());
}

void Switchboard::CatchUp() {
    if (Now() != _world.now)
        Settle();
}

/// Lets the world draw the consequences of a change or of passing time, and tells the streams.
void Switchboard::Settle() {
    _world.Advance(Now());
    for (Stream& stream : _streams) {
        if (stream.writer)
            PushState(stream);
    }
}

void Switchboard::Record(const std::string& method, const std::string& token, const Message& message) {
    _calls.push_back({method, token, Clone(message)});
}

void Switchboard::WaitOutDelay(Lock& lock, const std::string& method, const std::function<bool()>& abandoned) {
    const auto arrival = SteadyClock::now();
    while (!_down && IsHeld(method, arrival)) {
        Require(!abandoned(), Code::Cancelled, "The caller gave up");
        // The wait frees the mutex for other calls. Its timeout is needed because nothing signals
        // the condition when a caller gives up.
        _faultsChanged.wait_for(lock, kAbandonmentPoll);
    }
    CheckUp();
}

void Switchboard::WaitOutReplyHold(Lock& lock, const std::string& method, const std::function<bool()>& abandoned) {
    const auto hold = _replyHolds.find(method);
    if (hold == _replyHolds.end() || hold->second != ReplyHold::Armed)
        return;
    // Only one request takes the hold; later ones find Holding and pass. The loop looks the method
    // up anew, as Heal may erase the entry during a wait and leave `hold` dangling.
    hold->second = ReplyHold::Holding;
    while (!_down && _replyHolds.contains(method)) {
        Require(!abandoned(), Code::Cancelled, "The caller gave up");
        _faultsChanged.wait_for(lock, kAbandonmentPoll);
    }
    CheckUp();
}

bool Switchboard::IsHeld(const std::string& method, SteadyClock::time_point arrival) const {
    const auto fault = _faults.find(method);
    return fault != _faults.end() && SteadyClock::now() - arrival < fault->second.delay;
}

void Switchboard::CheckUp() const {
    Require(!_down, Code::Unavailable, kDownDetail);
}

void Switchboard::CheckToken(const std::string& token) const {
    Require(_tokens.contains(token), Code::Unauthenticated, "The sign-in token is not valid");
}

void Switchboard::StrikeFault(const std::string& method) {
    const auto found = _faults.find(method);
    if (found == _faults.end() || found->second.code == Code::Ok)
        return;
    // Copied because the entry may be erased before the throw. With times 2, the second refusal
    // removes the fault; a fault with Code::Ok is not used up here at all.
    const Fault fault = found->second;
    if (--found->second.times <= 0)
        _faults.erase(found);
    throw Refusal(fault.code, fault.detail);
}

std::shared_ptr<const Message> Switchboard::TakeScript(const std::string& method) {
    auto& queue = _scripts[method];
    if (queue.empty())
        return nullptr;
    auto message = queue.front().message;
    if (--queue.front().times <= 0)
        queue.pop_front();
    return message;
}

/// Answers the stream messages that no fault holds, in order, and tells whether there were any.
bool Switchboard::HandleWaiting() {
    bool handled = false;
    for (Stream& stream : _streams) {
        // A held message at the front also holds those behind it, which keeps the order. End
        // empties the queue, so a refusal stops this loop.
        while (!stream.waiting.empty() && !IsHeld(stream.method, stream.waiting.front().time)) {
            const auto message = std::move(stream.waiting.front().message);
            stream.waiting.pop_front();
            handled = true;
            try {
                Handle(stream, *message);
            } catch (const Refusal& refusal) {
                End(stream, refusal.StatusCode(), refusal.what());
            }
        }
    }
    return handled;
}

void Switchboard::Handle(Stream& stream, const Message& message) {
    CheckToken(stream.token);
    StrikeFault(stream.method);
    CatchUp();
    if (const auto scripted = TakeScript(stream.method)) {
        // Without a watch, the next Settle does not push the world's state over the scripted one.
        stream.watched.reset();
        Send(stream, *scripted);
    } else if (const auto* spin = dynamic_cast<const Proto::Match::SpinRequest*>(&message)) {
        Send(stream, Calls::Spin(_world, *spin));
    } else if (const auto* watch = dynamic_cast<const Proto::Match::GetMatchStateRequest*>(&message)) {
        stream.watched = *watch;
        // Forgetting the last state makes PushState answer a new watch request even when nothing
        // has changed.
        stream.lastState.clear();
        PushState(stream);
    } else if (const auto* line = dynamic_cast<const Proto::Chat::MessageRequest*>(&message)) {
        Require(!line->text().empty(), Code::InvalidArgument, "The line is empty");
        _world.Say(_world.me, line->text());
    }
}

void Switchboard::PushState(Stream& stream) {
    const auto sendIfChanged = [&](const Message& state) {
        std::string bytes = state.SerializeAsString();
        if (bytes == stream.lastState)
            return;
        stream.lastState = std::move(bytes);
        Send(stream, state);
    };
    if (stream.method == kChatStream)
        sendIfChanged(Calls::ListMessages(_world, {}));
    else if (stream.watched)
        sendIfChanged(Calls::GetSubscriptionMatchState(_world, *stream.watched));
}

void Switchboard::Send(Stream& stream, const Message& message) {
    // The rewriter works on a copy, so Push can send one message to several streams, and lastState
    // keeps comparing states as they were before rewriting.
    const auto outgoing = Clone(message);
    if (_rewriter)
        _rewriter(stream.method, *outgoing);
    stream.writer->Write(*outgoing);
}

void Switchboard::End(Stream& stream, Code code, const std::string& detail) {
    stream.waiting.clear();
    // Taking the writer out first makes a second End harmless, so Finish is called once per
    // stream.
    if (StreamWriter* writer = std::exchange(stream.writer, nullptr))
        writer->Finish(code, detail);
}

} // namespace Standin
