#pragma once

#include "standin/Call.h"
#include "standin/Refusal.h"
#include "standin/world/World.h"

#include <condition_variable>
#include <list>
#include <mutex>

namespace Standin {

/// The sending side of an open stream. Neither operation blocks.
class StreamWriter {
public:
    virtual ~StreamWriter() = default;
    virtual void Write(const Message& message) = 0;
    virtual void Finish(Code code, const std::string& detail) = 0;
};

/// Stands between the endpoints and the world, under one lock: records what arrives, checks tokens, applies faults
/// and scripts, and pushes changes on the streams.
class Switchboard {
public:
    using SteadyClock = std::chrono::steady_clock;

    struct Fault {
        /// With `Code::Ok` the request is only held up.
        Code code = Code::Ok;
        std::string detail;
        int times = 0;
        SteadyClock::duration delay{};
    };

    struct Request {
        std::string method;
        std::string token;
        const Message& message;
        /// Whether the caller has given up; asked while a fault holds the request.
        std::function<bool()> abandoned;
    };

    explicit Switchboard(const Options& options);

    /// Runs `handler`, which fills `reply`, unless a fault or a script answers instead. Throws a `Refusal`.
    void Answer(const Request& request, Message& reply, const std::function<void(World&)>& handler);
    /// The same for the services beside gRPC, which take no token and send bytes.
    std::string Serve(const std::string& service, const std::string& path,
                      const std::function<std::string(World&)>& handler);

    void Open(StreamWriter& writer, const std::string& method, const std::string& token);
    void Receive(StreamWriter& writer, std::shared_ptr<const Message> message);
    /// The writer is not used again once this returns.
    void Forget(StreamWriter& writer);

    void Tick();
    void Visit(const std::function<void(World&)>& action);
    std::vector<Call> Calls();
    void ClearCalls();
    int OpenStreams(const std::string& method);
    void Script(const std::string& method, const Message& reply, int times);
    void Push(const std::string& method, const Message& message);
    void Rewrite(Rewriter rewriter);
    void SetFault(const std::string& method, const Fault& fault);
    /// The method's next request is answered at once, from the world as it stands, and its reply waits for `Heal`.
    void HoldNextReply(const std::string& method);
    void Heal(const std::string& method);
    void EndStreams(const std::string& method, Code code, const std::string& detail);
    void SetDown(bool down);
    void RevokeTokens();

private:
    struct Arrival {
        std::shared_ptr<const Message> message;
        SteadyClock::time_point time;
    };

    struct Stream {
        StreamWriter* writer = nullptr;
        std::string method;
        std::string token;
        std::deque<Arrival> waiting;
        std::optional<Proto::Match::GetMatchStateRequest> watched;
        /// The state last written, serialized, so that only changes are pushed.
        std::string lastState;
    };

    struct ScriptedReply {
        std::shared_ptr<const Message> message;
        int times = 0;
    };

    using Lock = std::unique_lock<std::mutex>;

    Instant Now() const;
    void CatchUp();
    void Settle();
    void Record(const std::string& method, const std::string& token, const Message& message);
    void WaitOutDelay(Lock& lock, const std::string& method, const std::function<bool()>& abandoned);
    void WaitOutReplyHold(Lock& lock, const std::string& method, const std::function<bool()>& abandoned);
    bool IsHeld(const std::string& method, SteadyClock::time_point arrival) const;
    void CheckUp() const;
    void CheckToken(const std::string& token) const;
    void StrikeFault(const std::string& method);
    std::shared_ptr<const Message> TakeScript(const std::string& method);

    bool HandleWaiting();
    void Handle(Stream& stream, const Message& message);
    void PushState(Stream& stream);
    void Send(Stream& stream, const Message& message);
    void End(Stream& stream, Code code, const std::string& detail);

    std::function<std::chrono::system_clock::time_point()> _clock;
    std::mutex _mutex;
    std::condition_variable _faultsChanged;
    World _world;
    std::vector<Call> _calls;
    std::set<std::string> _tokens;
    std::map<std::string, Fault> _faults;
    /// Whether the hold of a method's reply still waits for a request, or already keeps a reply back.
    enum class ReplyHold { Armed, Holding };
    std::map<std::string, ReplyHold> _replyHolds;
    std::map<std::string, std::deque<ScriptedReply>> _scripts;
    Rewriter _rewriter;
    /// An ended stream stays listed, without a writer, until the next one opens.
    std::list<Stream> _streams;
    bool _down = false;
};

} // namespace Standin
