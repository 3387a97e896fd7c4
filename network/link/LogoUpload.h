/*
 * Declares an upload that is entered through Start and then runs by itself on the network thread,
 * with its outcome delivered through the returned task.
 */
#pragma once

#include "network/link/ServerLink.h"

#include <vector>

namespace Network {

/// The client-streaming call that carries a team logo. It keeps itself alive until it has ended.
class LogoUpload : public std::enable_shared_from_this<LogoUpload> {
public:
    static Engine::Task<Proto::Team::UploadStatus> Start(ServerLink& link, std::vector<Proto::Team::FileChunk> chunks);

    // Public for make_shared; Then needs the object to be owned by a shared_ptr.
    LogoUpload(CallPump& pump, std::vector<Proto::Team::FileChunk> chunks) : _pump(pump), _chunks(std::move(chunks)) {}

private:
    void* Then(void (LogoUpload::*step)(bool));
    void WriteNext(bool ok);
    void Finish(bool ok);
    void Report(bool ok);

    CallPump& _pump;
    std::vector<Proto::Team::FileChunk> _chunks;
    // Index of the next chunk to send; it moves on when a write starts, not when it completes.
    std::size_t _written = 0;
    Engine::PendingWork _pending;
    grpc::ClientContext _context;
    std::unique_ptr<grpc::ClientAsyncWriter<Proto::Team::FileChunk>> _writer;
    Proto::Team::UploadStatus _reply;
    grpc::Status _status;
    Engine::TaskSource<Proto::Team::UploadStatus> _result;
};

} // namespace Network
