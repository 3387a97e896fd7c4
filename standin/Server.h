#pragma once

#include "standin/Call.h"
#include "standin/Options.h"
#include "standin/Refusal.h"
#include "standin/world/World.h"

#include <limits>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

namespace Standin {

/// A local stand-in for the game's servers: in memory, on free loopback ports, for one player. It listens from
/// construction to destruction. Every member may be called from any thread. A method is named as in the service
/// ("GetTeam") or by a constant of Call.h; a name that is neither throws `std::invalid_argument`.
class Server {
public:
    static constexpr int kAlways = std::numeric_limits<int>::max();

    explicit Server(const Options& options = {});
    ~Server();

    /// The environment variables that point a game at this server.
    std::map<std::string, std::string> Environment() const;
    /// The gRPC target, "host:port".
    std::string Target() const;

    /// Brings the world up to the clock and pushes what changed. Cheap within one second of that clock.
    void Tick();

    /// Runs `action(World&)` under the server's lock and returns a copy of its result. A change to the watched match
    /// or to the team's chat is pushed afterwards.
    template <typename Action>
    auto WithWorld(Action action) {
        using Result = std::decay_t<std::invoke_result_t<Action, World&>>;
        if constexpr (std::is_void_v<Result>) {
            Visit(action);
        } else {
            std::optional<Result> result;
            Visit([&](World& world) { result = action(world); });
            return std::move(result).value();
        }
    }

    // The record, in order of arrival.
    std::vector<Call> Calls() const;
    /// The requests of one method: of its calls or, for a stream, the messages written on it.
    template <typename Request>
    std::vector<Request> Requests(const std::string& method) const {
        std::vector<Request> requests;
        for (const Call& call : CallsOf(method))
            requests.push_back(dynamic_cast<const Request&>(*call.request));
        return requests;
    }
    int RequestCount(const std::string& method) const;
    /// How often a stream has been opened, and how many of those calls are open now.
    int TimesOpened(const std::string& stream) const;
    int OpenStreams(const std::string& stream) const;
    void ClearCalls();

    // Scripts.
    /// Answers the next requests of a method or stream with `reply`, leaving the world untouched. Scripts queue up.
    void Script(const std::string& method, const Message& reply, int times = 1);
    /// Fixes the cards of the next spin ("Shoot_Shoot_Shoot"), which is then charged and paid like any other.
    void ScriptSpin(const std::string& cards, bool shotScores = true);
    /// Writes a message, unasked, on every open call of a stream.
    void Push(const std::string& stream, const Message& message);
    void Rewrite(Rewriter rewriter);

    // Faults. A method has one at a time; on a stream it strikes the messages that the client writes.
    void Fail(const std::string& method, Code code, const std::string& detail = "Scripted failure", int times = 1);
    /// Real time, not the clock's: a blocking call stops a stepped clock.
    void Delay(const std::string& method, std::chrono::milliseconds delay);
    /// Holds requests until the caller gives up or `Heal` lets them through.
    void NeverAnswer(const std::string& method);
    /// Answers the method's next request at once, from the world as it stands, but sends the reply only once `Heal`
    /// lets it through, so that replies to later requests overtake it.
    void HoldNextReply(const std::string& method);
    /// Lifts the method's fault and reply hold, and drops its scripted replies.
    void Heal(const std::string& method);
    void CloseStream(const std::string& stream);
    void BreakStream(const std::string& stream, Code code, const std::string& detail = "Scripted failure");
    /// Breaks the streams and makes everything unavailable until `ComeBack`.
    void GoDown();
    void ComeBack();
    void RevokeTokens();
    /// Makes the daytime service report a time that far from the clock's.
    void SkewDaytime(std::chrono::seconds skew);

private:
    struct Parts;

    void Visit(const std::function<void(World&)>& action);
    std::vector<Call> CallsOf(const std::string& method) const;

    std::unique_ptr<Parts> _parts;
};

} // namespace Standin
