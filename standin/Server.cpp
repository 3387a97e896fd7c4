/*
 * Joins one Switchboard to the gRPC, web and daytime endpoints and turns the owner's requests into
 * operations on them. Faults, scripts, the call record and access to the world go through the
 * Switchboard, and a skewed time goes to the daytime endpoint alone. Method names are checked
 * before they are used, by Known or, where a message comes along, by CheckReplyType. An optional
 * background thread ticks the Switchboard; without it the world moves on when the owner calls
 * Tick.
 */
#include "standin/Server.h"

#include "standin/transport/DaytimeEndpoint.h"
#include "standin/transport/GrpcEndpoint.h"
#include "standin/transport/Switchboard.h"
#include "standin/transport/WebEndpoint.h"

#include <google/protobuf/descriptor.h>

#include <algorithm>

namespace Standin {

namespace {

// The pause between two ticks, in real time. A full round takes this long plus the tick itself.
constexpr std::chrono::milliseconds kTickInterval{50};

/// A misspelt name would make a test pass for the wrong reason.
const std::string& Known(const std::string& method) {
    // Names that count as known without a gRPC descriptor. The stream constants are not among
    // them, so a stream passes only if FindMethod finds it.
    constexpr std::array kServices{kAddressFile, kLocaleFile, kLogoFile, kAdReward, kDaytime};
    if (!GrpcEndpoint::FindMethod(method) && std::ranges::count(kServices, method) == 0)
        throw std::invalid_argument("There is no method " + method);
    // Hands back the argument itself, not a copy. CallsOf and TimesOpened keep this reference in a
    // lambda, so it must not outlive the caller's string.
    return method;
}

// Compares descriptors by address, which works because a generated message type has a single
// descriptor. A name that Known accepts only from its own list has no output type and is refused
// here, so such a service cannot be scripted or pushed to.
void CheckReplyType(const std::string& method, const Message& reply) {
    const auto* descriptor = GrpcEndpoint::FindMethod(method);
    if (!descriptor || descriptor->output_type() != reply.GetDescriptor())
        throw std::invalid_argument(method + " does not answer with " + reply.GetTypeName());
}

// The wait ends with false after the interval, which leads to a tick, or with true on a stop
// request, which ends the loop. Since the token itself wakes the wait, stopping does not sit out
// the remaining milliseconds. The first tick comes one interval after the start.
void TickUntilStopped(const std::stop_token& stop, Switchboard& switchboard) {
    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::unique_lock lock(mutex);
    while (!wakeUp.wait_for(lock, stop, kTickInterval, [&] { return stop.stop_requested(); }))
        switchboard.Tick();
}

} // namespace

struct Server::Parts {
    explicit Parts(const Options& options)
        : switchboard(options),
          grpc(switchboard),
          web(switchboard, grpc.Target(), options.localeFolder),
          daytime(switchboard) {}

    // The order of these members matters. The endpoints take the switchboard, and `web` also needs
    // the target of `grpc`, so each must follow what it uses. Destruction runs backwards: `ticker`
    // stops and joins first, while the switchboard it ticks still exists.
    Switchboard switchboard;
    GrpcEndpoint grpc;
    WebEndpoint web;
    DaytimeEndpoint daytime;
    std::jthread ticker;
};

// The logo address can be set only once the web endpoint exists, and it goes through Visit because
// the endpoints are already listening. The ticker starts last, when the world is complete.
Server::Server(const Options& options) : _parts(std::make_unique<Parts>(options)) {
    Visit([this](World& world) { world.logoFolderUrl = _parts->web.Url(WebEndpoint::kLogoPath); });
    if (options.ticksItself)
        _parts->ticker = std::jthread(TickUntilStopped, std::ref(_parts->switchboard));
}

Server::~Server() {
    // Releases the requests that faults hold, for which the endpoints would wait.
    GoDown();
}

std::map<std::string, std::string> Server::Environment() const {
    return {
        {"PITCHHAVEN_ADDRESS_URL", _parts->web.Url(WebEndpoint::kAddressPath)},
        {"PITCHHAVEN_DEV_SERVER", Target()},
        {"PITCHHAVEN_LOCALE_URL", _parts->web.Url(WebEndpoint::kLocalePath)},
        {"PITCHHAVEN_AD_REWARD_URL", _parts->web.Url(WebEndpoint::kAdRewardPath)},
        {"PITCHHAVEN_TIME_SERVER", _parts->daytime.Address()},
    };
}

std::string Server::Target() const {
    return _parts->grpc.Target();
}

void Server::Tick() {
    _parts->switchboard.Tick();
}

void Server::Visit(const std::function<void(World&)>& action) {
    _parts->switchboard.Visit(action);
}

std::vector<Call> Server::Calls() const {
    return _parts->switchboard.Calls();
}

// Filters a copy of the record. Openings of streams carry no request and are dropped, which is why
// Requests may dereference each `request` unchecked.
std::vector<Call> Server::CallsOf(const std::string& method) const {
    std::vector<Call> calls = Calls();
    std::erase_if(calls, [&known = Known(method)](const Call& call) { return call.method != known || !call.request; });
    return calls;
}

int Server::RequestCount(const std::string& method) const {
    return static_cast<int>(CallsOf(method).size());
}

// Counts just the entries that CallsOf drops. A stream opened once with two messages written on it
// gives 1 here and 2 from RequestCount.
int Server::TimesOpened(const std::string& stream) const {
    const auto opens = [&known = Known(stream)](const Call& call) { return call.method == known && !call.request; };
    return static_cast<int>(std::ranges::count_if(Calls(), opens));
}

int Server::OpenStreams(const std::string& stream) const {
    return _parts->switchboard.OpenStreams(Known(stream));
}

void Server::ClearCalls() {
    _parts->switchboard.ClearCalls();
}

// The type check comes first, so a wrong reply throws in the owner's own call and is never queued.
void Server::Script(const std::string& method, const Message& reply, int times) {
    CheckReplyType(method, reply);
    _parts->switchboard.Script(method, reply, times);
}

void Server::ScriptSpin(const std::string& cards, bool shotScores) {
    Visit([&](World& world) { world.scriptedSpins.push_back({cards, shotScores}); });
}

void Server::Push(const std::string& stream, const Message& message) {
    CheckReplyType(stream, message);
    _parts->switchboard.Push(stream, message);
}

void Server::Rewrite(Rewriter rewriter) {
    _parts->switchboard.Rewrite(std::move(rewriter));
}

void Server::Fail(const std::string& method, Code code, const std::string& detail, int times) {
    _parts->switchboard.SetFault(Known(method), {code, detail, times, {}});
}

// Sets a fault with code Ok and no detail, which leaves the wait as its only content.
void Server::Delay(const std::string& method, std::chrono::milliseconds delay) {
    _parts->switchboard.SetFault(Known(method), {Code::Ok, {}, 0, delay});
}

void Server::NeverAnswer(const std::string& method) {
    _parts->switchboard.SetFault(Known(method), {Code::Ok, {}, 0, Switchboard::SteadyClock::duration::max()});
}

void Server::HoldNextReply(const std::string& method) {
    _parts->switchboard.HoldNextReply(Known(method));
}

void Server::Heal(const std::string& method) {
    _parts->switchboard.Heal(Known(method));
}

void Server::CloseStream(const std::string& stream) {
    BreakStream(stream, Code::Ok, {});
}

void Server::BreakStream(const std::string& stream, Code code, const std::string& detail) {
    _parts->switchboard.EndStreams(Known(stream), code, detail);
}

void Server::GoDown() {
    _parts->switchboard.SetDown(true);
}

void Server::ComeBack() {
    _parts->switchboard.SetDown(false);
}

void Server::RevokeTokens() {
    _parts->switchboard.RevokeTokens();
}

void Server::SkewDaytime(std::chrono::seconds skew) {
    _parts->daytime.Skew(skew);
}

} // namespace Standin
