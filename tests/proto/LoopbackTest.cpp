/*
 * Runs the generated service and stub against each other over a real gRPC connection on the
 * loopback address. SetUp starts a server around EchoService and connects a channel and stub to
 * it; the handlers answer with something derived from the request, so a reply proves that the data
 * went both ways. The tests cover unary, client-streaming and two-way calls, methods that
 * EchoService does not override, and raw bytes sent without the generated stub.
 */
#include "proto/Service.h"

#include <grpcpp/generic/generic_stub.h>
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <future>

namespace {

using Proto::Match::SpinRequest;
using Proto::Match::SpinResponse;
using Proto::Monolith::MonolithService;

// Overrides just three methods; the others keep the generated default, which answers
// UNIMPLEMENTED.
class EchoService final : public MonolithService::Service {
    grpc::Status GuestLogin(grpc::ServerContext* /*context*/, const Proto::Auth::GuestLoginRequest* request,
                            Proto::Auth::SignInResponse* reply) override {
        reply->set_token("for " + request->deviceid());
        return grpc::Status::OK;
    }

    grpc::Status ChangeTeamLogo(grpc::ServerContext* /*context*/, grpc::ServerReader<Proto::Team::FileChunk>* chunks,
                                Proto::Team::UploadStatus* reply) override {
        // Read returns false once the client has called WritesDone, and only then is the joined
        // text sent as the reply.
        for (Proto::Team::FileChunk chunk; chunks->Read(&chunk);)
            reply->mutable_message()->append(chunk.content());
        return grpc::Status::OK;
    }

    grpc::Status SpinSubscription(grpc::ServerContext* /*context*/,
                                  grpc::ServerReaderWriter<SpinResponse, SpinRequest>* stream) override {
        // Answers each request before reading the next, so a client can alternate Write and Read.
        for (SpinRequest request; stream->Read(&request);) {
            SpinResponse reply;
            reply.set_experience(request.energy());
            stream->Write(reply);
        }
        return grpc::Status::OK;
    }
};

class Loopback : public testing::Test {
protected:
    void SetUp() override {
        int port = 0;
        grpc::ServerBuilder builder;
        // Port 0 lets the system pick a free one, which is stored in `port` during BuildAndStart;
        // the channel can therefore only be created afterwards.
        builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
        builder.RegisterService(&_service);
        _server = builder.BuildAndStart();
        ASSERT_TRUE(_server);

        grpc::ChannelArguments arguments;
        // Keeps a proxy set in the environment from catching the loopback connection.
        arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
        _channel = grpc::CreateCustomChannel("127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials(),
                                             arguments);
        _stub = MonolithService::NewStub(_channel);
    }

    MonolithService::Stub& Stub() { return *_stub; }

    // A ClientContext serves one call only and must outlive it. The deque keeps earlier contexts
    // at their addresses as it grows, and the fixture owns them until the test ends. The deadline
    // turns a hanging call into a failure after 30 seconds.
    grpc::ClientContext* NewCall() {
        grpc::ClientContext& context = _calls.emplace_back();
        context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(30));
        return &context;
    }

    /// Sends bytes to a path as a peer without our generated code would.
    grpc::StatusCode CallRaw(const std::string& path, const std::string& bytes) {
        const grpc::Slice slice(bytes);
        const grpc::ByteBuffer request(&slice, 1);
        grpc::ByteBuffer reply;
        // Shared with the callback, because get() may return while set_value is still finishing on
        // a gRPC thread; a promise on this stack could be gone by then. The request and reply can
        // stay local, since the call has ended when get() returns.
        const auto result = std::make_shared<std::promise<grpc::StatusCode>>();
        auto code = result->get_future();
        grpc::GenericStub(_channel).UnaryCall(
            NewCall(), path, {}, &request, &reply,
            [result](const grpc::Status& status) { result->set_value(status.error_code()); });
        return code.get();
    }

private:
    // Members are destroyed from the last to the first, so the contexts, stub and channel go
    // before the server, and the server before the service it calls.
    EchoService _service;
    std::unique_ptr<grpc::Server> _server;
    std::shared_ptr<grpc::Channel> _channel;
    std::unique_ptr<MonolithService::Stub> _stub;
    std::deque<grpc::ClientContext> _calls;
};

TEST_F(Loopback, CallsOfEveryKindReachTheirHandlers) {
    Proto::Auth::GuestLoginRequest login;
    login.set_deviceid("phone");
    Proto::Auth::SignInResponse signIn;
    ASSERT_TRUE(Stub().GuestLogin(NewCall(), login, &signIn).ok());
    EXPECT_EQ(signIn.token(), "for phone");

    Proto::Team::UploadStatus uploaded;
    const auto upload = Stub().ChangeTeamLogo(NewCall(), &uploaded);
    for (const char* content : {"lo", "go"}) {
        Proto::Team::FileChunk chunk;
        chunk.set_content(content);
        ASSERT_TRUE(upload->Write(chunk));
    }
    // Without this the handler would go on waiting for chunks and Finish would not return before
    // the deadline.
    upload->WritesDone();
    ASSERT_TRUE(upload->Finish().ok());
    EXPECT_EQ(uploaded.message(), "logo");

    const auto spins = Stub().SpinSubscription(NewCall());
    for (const int bet : {5, 250}) {
        SpinRequest request;
        request.set_energy(bet);
        SpinResponse reply;
        ASSERT_TRUE(spins->Write(request));
        // Reading after each write checks that replies come while the stream is still open, and
        // not only at its end.
        ASSERT_TRUE(spins->Read(&reply));
        EXPECT_EQ(reply.experience(), bet);
    }
    spins->WritesDone();
    EXPECT_TRUE(spins->Finish().ok());
}

TEST_F(Loopback, AMethodWithoutAHandlerAnswersUnimplemented) {
    Proto::Admin::ListUsersResponse users;
    const grpc::Status status = Stub().AdminUnBanUser(NewCall(), {}, &users);
    EXPECT_EQ(status.error_code(), grpc::UNIMPLEMENTED);
    EXPECT_EQ(status.error_message(), "");

    const auto chat = Stub().ChatSubscription(NewCall());
    Proto::Chat::ListMessagesResponse lines;
    // On a stream the refusal first shows as a failed Read; the status itself comes from Finish.
    EXPECT_FALSE(chat->Read(&lines));
    EXPECT_EQ(chat->Finish().error_code(), grpc::UNIMPLEMENTED);
}

TEST_F(Loopback, TheFullPathIsServedAndTruncatedBytesReachNoHandler) {
    const std::string path = "/com.orvane.pitchhaven.proto.monolith.MonolithService/GuestLogin";
    // 0x0A marks field 1 as length-delimited and 0x05 announces five bytes, which "phone"
    // supplies. "pho" has only three, so parsing fails and the call ends with INTERNAL before
    // GuestLogin runs.
    EXPECT_EQ(CallRaw(path, "\x0A\x05phone"), grpc::OK);
    EXPECT_EQ(CallRaw(path, "\x0A\x05pho"), grpc::INTERNAL);
}

} // namespace
