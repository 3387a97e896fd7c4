/*
 * Drives one two-way gRPC stream as a chain of completions on the network thread, while Write may
 * be called from another. Open starts the call, and OnStarted sets off two loops: one empties the
 * outbox a message at a time, the other reads until a read fails. A failed read or start leads to
 * Finish, which fetches the status for OnFinished to report.
 */
#pragma once

#include "network/link/DuplexCall.h"
#include "network/link/ServerLink.h"

#include <deque>
#include <list>
#include <optional>

namespace Network {

/// Whether the server answers each request of a stream with a reply.
enum class Answers { EachRequest, AtWill };

/// One open bidirectional call. It keeps itself alive until it has ended.
template <typename Request, typename Reply>
class GrpcDuplexCall : public DuplexCall<Request>, public std::enable_shared_from_this<GrpcDuplexCall<Request, Reply>> {
public:
    using Stream = grpc::ClientAsyncReaderWriter<Request, Reply>;
    using Method = std::unique_ptr<Stream> (Stub::*)(grpc::ClientContext*, grpc::CompletionQueue*);

    static std::shared_ptr<DuplexCall<Request>> Open(ServerLink& link, Method method, Answers answers,
                                                     StreamReader<Reply> reader) {
        const auto call = std::make_shared<GrpcDuplexCall>(link.Pump(), answers, std::move(reader));
        // When Admit throws, the exception leaves Open and onEnd does not run, as nothing was
        // started.
        call->_stream = (link.Admit(call->_context).*method)(&call->_context, link.Pump().Queue());
        // Marks the writer as busy until OnStarted, since a Write that comes sooner must only
        // queue.
        call->_writing.emplace();
        call->_stream->StartCall(call->Then(&GrpcDuplexCall::OnStarted));
        return call;
    }

    GrpcDuplexCall(CallPump& pump, Answers answers, StreamReader<Reply> reader)
        : _pump(pump), _answers(answers), _reader(std::move(reader)) {}

    void Write(Request request) override {
        const std::scoped_lock lock(_mutex);
        if (!_writable)
            return;
        if (_answers == Answers::EachRequest)
            _unanswered.emplace_back();
        _outbox.push_back(std::move(request));
        if (!_writing)
            WriteNext();
    }

    void Cancel() override { _context.TryCancel(); }

private:
    void* Then(void (GrpcDuplexCall::*step)(bool)) {
        return CallPump::Then([self = this->shared_from_this(), step](bool ok) { (*self.*step)(ok); });
    }

    void OnStarted(bool ok) {
        OnWritten(ok);
        ok ? Read() : Finish();
    }

    // With A and B queued before the start, the start's completion writes A, A's writes B, and B's
    // finds the outbox empty and clears _writing.
    void OnWritten(bool ok) {
        const std::scoped_lock lock(_mutex);
        _writable = _writable && ok;
        if (_writable && !_outbox.empty())
            WriteNext();
        else
            _writing.reset();
    }

    // The library allows one pending write, and serialises the message before it returns.
    void WriteNext() {
        if (!_writing)
            _writing.emplace();
        _stream->Write(_outbox.front(), Then(&GrpcDuplexCall::OnWritten));
        _outbox.pop_front();
    }

    void Read() { _stream->Read(&_reply, Then(&GrpcDuplexCall::OnRead)); }

    void OnRead(bool ok) {
        if (!ok)
            return Finish();
        _reply.DiscardUnknownFields();
        // The mutex is not held here, so the handler may call Write. The exchange leaves an empty
        // message for the next read.
        _reader.onReply(std::exchange(_reply, {}));
        Read();
        const std::scoped_lock lock(_mutex);
        if (!_unanswered.empty())
            _unanswered.pop_front();
    }

    void Finish() {
        const std::scoped_lock lock(_mutex);
        // From here on Write drops its request, and a write that completes late starts no other.
        _writable = false;
        _stream->Finish(&_status, Then(&GrpcDuplexCall::OnFinished));
    }

    void OnFinished(bool) {
        _reader.onEnd(CallPump::FailureOf(_status, _context));
        // Comes after onEnd, so that CallPump::Close cannot return while the handler still runs.
        _pump.End(_context);
        const std::scoped_lock lock(_mutex);
        _unanswered.clear();
    }

    CallPump& _pump;
    Answers _answers;
    StreamReader<Reply> _reader;
    grpc::ClientContext _context;
    std::unique_ptr<Stream> _stream;
    Reply _reply;
    grpc::Status _status;

    // Guards the fields below, which both Write and the completions change.
    std::mutex _mutex;
    bool _writable = true;
    std::deque<Request> _outbox;
    std::optional<Engine::PendingWork> _writing;
    std::list<Engine::PendingWork> _unanswered;
};

} // namespace Network
