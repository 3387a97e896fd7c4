/*
 * Sends the chunks of a logo one after another, each write started by the completion of the one
 * before. After the last chunk it closes the sending side, asks for the status and settles the
 * task with the reply or the failure.
 */
#include "network/link/LogoUpload.h"

namespace Network {
namespace {

constexpr std::chrono::minutes kUploadTimeLimit{1};

} // namespace

Engine::Task<Proto::Team::UploadStatus> LogoUpload::Start(ServerLink& link,
                                                          std::vector<Proto::Team::FileChunk> chunks) {
    const auto upload = std::make_shared<LogoUpload>(link.Pump(), std::move(chunks));
    grpc::ClientContext& context = upload->_context;
    // Bounds the whole upload, not each chunk, and must be set before the call is prepared.
    context.set_deadline(std::chrono::system_clock::now() + kUploadTimeLimit);
    try {
        upload->_writer =
            link.Admit(context).PrepareAsyncChangeTeamLogo(&context, &upload->_reply, link.Pump().Queue());
        upload->_writer->StartCall(upload->Then(&LogoUpload::WriteNext));
    } catch (const std::exception&) {
        // A refused call reaches the caller through the task, like a failure on the way.
        upload->_result.SetError(std::current_exception());
    }
    return upload->_result.GetTask();
}

void* LogoUpload::Then(void (LogoUpload::*step)(bool)) {
    return CallPump::Then([self = shared_from_this(), step](bool ok) { (*self.*step)(ok); });
}

// With two chunks, the start writes the first, its completion the second, and the next finds
// _written at 2 and calls WritesDone. A failed step goes straight to Finish, which learns the
// reason.
void LogoUpload::WriteNext(bool ok) {
    if (!ok)
        Finish(ok);
    else if (_written == _chunks.size())
        _writer->WritesDone(Then(&LogoUpload::Finish));
    else
        _writer->Write(_chunks[_written++], grpc::WriteOptions().set_no_compression(), Then(&LogoUpload::WriteNext));
}

void LogoUpload::Finish(bool) {
    _writer->Finish(&_status, Then(&LogoUpload::Report));
}

void LogoUpload::Report(bool) {
    _pump.End(_context);
    _reply.DiscardUnknownFields();
    if (const std::exception_ptr failure = CallPump::FailureOf(_status, _context))
        _result.SetError(failure);
    else
        _result.SetResult(std::move(_reply));
}

} // namespace Network
