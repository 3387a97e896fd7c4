#include "standin/Server.h"

#include "proto/Service.h"

#include <gmock/gmock.h>
#include <grpcpp/generic/generic_stub.h>
#include <httplib.h>

#include <fstream>
#include <future>

namespace Standin {
namespace {

using namespace std::chrono_literals;
using Stub = Proto::Monolith::MonolithService::Stub;
using Proto::Match::SubscriptionMatchState;

// Noon UTC on 14 March 2030. The clock starts here, and expected times are counted from it.
constexpr Instant kNoon = std::chrono::sys_days(std::chrono::year(2030) / 3 / 14) + 12h;

// The order of the members matters, since they are destroyed from last to first: the server goes
// before the options and the clock value that its clock callback reads.
class ServerTest : public testing::Test {
protected:
    ServerTest() {
        options.clock = [this] { return now.load(); };
        // The first test expects its team's power to grow by exactly what its own spins bring, so
        // nobody else may add to it.
        options.othersAct = false;
        options.ticksItself = false;
        // A folder that the tests can write to, so that a language pack can be put there while the
        // server runs.
        options.localeFolder = testing::TempDir();
        server.emplace(options);
        stub = Proto::Monolith::MonolithService::NewStub(Connect());
        // Needs the stub, so it comes last.
        SignIn();
    }

    std::shared_ptr<grpc::Channel> Connect() const {
        grpc::ChannelArguments arguments;
        // Keeps a proxy set in the environment from being used for this local connection.
        arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
        return grpc::CreateCustomChannel(server->Target(), grpc::InsecureChannelCredentials(), arguments);
    }

    void SignIn() {
        Proto::Auth::GuestLoginRequest request;
        // The device is the same at each sign-in. When a test signs in again, the call still
        // carries the old token, even a revoked one, and must be answered all the same.
        request.set_deviceid("device");
        token = Ask(&Stub::GuestLogin, request).token();
    }

    // gRPC wants a fresh context for each call, alive until the call is over, so they are kept
    // until the fixture ends. The deadline turns a call that hangs into a failed one, and for a
    // stream it covers the whole life of the stream.
    grpc::ClientContext* Context(std::chrono::milliseconds patience = 20s) {
        grpc::ClientContext& context = contexts.emplace_back();
        context.set_deadline(std::chrono::system_clock::now() + patience);
        // An empty token sends no header at all, which is how a call without a token is tested.
        if (!token.empty())
            context.AddMetadata("authorization", token);
        return &context;
    }

    // Request and reply types follow from the method passed in. A failed call is reported but does
    // not stop the test, which goes on with the reply as it stands.
    template <typename Request, typename Reply>
    Reply Ask(grpc::Status (Stub::*method)(grpc::ClientContext*, const Request&, Reply*), const Request& request = {}) {
        Reply reply;
        const grpc::Status status = (*stub.*method)(Context(), request, &reply);
        EXPECT_TRUE(status.ok()) << status.error_message();
        return reply;
    }

    // Expects nothing of the outcome, unlike Ask(), so it serves for calls that are meant to fail.
    grpc::Status ProfileStatus(std::chrono::milliseconds patience = 20s) {
        Proto::Profile::GetMyProfileResponse reply;
        return stub->GetMyProfile(Context(patience), {}, &reply);
    }

    // Waits for the next message. If the stream has ended instead, the expectation fails and an
    // empty message is returned.
    template <typename Reply, typename Stream>
    static Reply Next(Stream& stream) {
        Reply reply;
        EXPECT_TRUE(stream->Read(&reply));
        return reply;
    }

    /// A chat stream that the server knows of, since its first page has come.
    auto OpenChat() {
        // Opening returns before the server has necessarily taken up the stream. Without the read
        // below, OpenStreams() could still be 0 and a close could miss the stream.
        auto chat = stub->ChatSubscription(Context());
        Next<Proto::Chat::ListMessagesResponse>(chat);
        return chat;
    }

    Proto::Match::SpinRequest SpinOnRunningFloor(int bet) {
        Proto::Match::SpinRequest spin;
        spin.set_energy(bet);
        // The lambda returns the id by value, so nothing of the world is used after WithWorld()
        // returns. A floor must be open.
        spin.set_floorid(server->WithWorld([](World& world) { return world.MyMatch().OpenFloor()->id; }));
        return spin;
    }

    // A written message may still be on its way, so the server's own count is polled until it has
    // arrived.
    void AwaitRequests(const std::string& method, int count) {
        while (server->RequestCount(method) < count)
            std::this_thread::sleep_for(1ms);
    }

    static httplib::Result Get(const std::string& url) {
        const std::size_t path = url.find('/', std::string("http://").size());
        return httplib::Client(url.substr(0, path)).Get(url.substr(path));
    }

    // Atomic, because the server may read the time on its own threads while a test sets it.
    std::atomic<std::chrono::system_clock::time_point> now{kNoon};
    Options options;
    // Optional, so that a test can destroy the server while calls are still open.
    std::optional<Server> server;
    std::unique_ptr<Stub> stub;
    std::string token;
    // A list never moves its elements, so the pointers handed out by Context() stay valid as more
    // are added.
    std::list<grpc::ClientContext> contexts;
};

TEST_F(ServerTest, EnergyPowerAndScoreAgreeThroughAFloorsEnd) {
    const auto profile = Ask(&Stub::GetMyProfile);
    const auto coming = Ask(&Stub::ListFutureMatch);
    const auto live = std::ranges::find(coming.matches(), Proto::Match::LIVE, &Proto::Match::MatchMessage::status);
    ASSERT_NE(live, coming.matches().end());
    const bool home = live->hometeam().teamid() == profile.currentteamid();
    const auto ownPower = [&](const auto& floor) { return home ? floor.homepower() : floor.awaypower(); };

    auto states = stub->UnitedMatchSubscription(Context());
    Proto::Match::GetMatchStateRequest watch;
    watch.set_matchid(live->matchid());
    states->Write(watch);
    const auto before = Next<SubscriptionMatchState>(states);
    // Index of the third floor, the one being played at noon, hence without a winner yet.
    constexpr int kRunning = 2;
    ASSERT_EQ(before.floors(kRunning).winner(), Proto::Match::MATCH_SIDE_DEFAULT);

    auto spins = stub->SpinSubscription(Context());
    Proto::Match::SpinRequest spin;
    spin.set_energy(10);
    spin.set_floorid(before.floors(kRunning).floorid());
    const std::vector<std::string> hands{"TAL_SE_NA", "Shoot_Shoot_Shoot", "Energy_Energy_Energy", "Gift_Gift_Gift",
                                         "Cone_Power_NA"};
    // All five spins are sent before a reply is read. Each hand is scripted before its spin is
    // written, and the replies must come back in the same order.
    for (const std::string& cards : hands) {
        server->ScriptSpin(cards);
        spins->Write(spin);
    }
    int energy = profile.energy();
    int power = ownPower(before.floors(kRunning));
    std::int64_t experience = std::stoll(profile.currentexp());
    for (const std::string& cards : hands) {
        const auto reply = Next<Proto::Match::SpinResponse>(spins);
        EXPECT_EQ(reply.spin(), cards);
        EXPECT_EQ(reply.has_shot(), cards == "Shoot_Shoot_Shoot");
        EXPECT_EQ(reply.gift().players_size(), cards == "Gift_Gift_Gift" ? 3 : 0);
        // Each spin costs its bet and returns its reward: with a bet of 10, a reward of 30 would
        // raise the expected energy by 20.
        energy += reply.reward().energy() - spin.energy();
        // A reply without a reward or a shot reads as 0 here, as unset messages do, so no check is
        // needed.
        power += reply.reward().power() + reply.shot().power();
        experience += reply.experience();
        EXPECT_EQ(reply.profile().energy(), energy);
    }
    EXPECT_EQ(Ask(&Stub::GetMyProfile).energy(), energy);
    EXPECT_EQ(Ask(&Stub::GetMyProfile).currentexp(), std::to_string(experience));

    // The server does not tick by itself here, so the floor ends only once the clock has moved and
    // Tick() has run.
    now = kNoon + Floor::kLength;
    server->Tick();
    SubscriptionMatchState after;
    // The spins may have pushed states of their own, so states are read until one shows the floor
    // decided.
    while (states->Read(&after) && after.floors(kRunning).winner() == Proto::Match::MATCH_SIDE_DEFAULT) {
    }
    const auto& decided = after.floors(kRunning);
    EXPECT_EQ(ownPower(decided), power);
    EXPECT_EQ(decided.winner(), home ? Proto::Match::HOME : Proto::Match::AWAY);
    EXPECT_EQ(decided.homescore() > decided.awayscore(), home);
    // The match score must grow by just what this floor brought.
    EXPECT_EQ(after.score().homescore(), before.score().homescore() + decided.homescore());
    EXPECT_EQ(after.score().awayscore(), before.score().awayscore() + decided.awayscore());

    // The same request again, for a floor that is now over. It must end the stream without taking
    // the bet.
    spins->Write(spin);
    EXPECT_EQ(spins->Finish().error_message(), "The floor has ended");
    EXPECT_EQ(Ask(&Stub::GetMyProfile).energy(), energy);
}

TEST_F(ServerTest, RefusesCallsAndStreamsWithoutAValidToken) {
    // A copy, since the loop overwrites the token.
    const std::string revoked = token;
    server->RevokeTokens();
    for (const std::string& bad : {std::string(), std::string("forged"), revoked}) {
        token = bad;
        EXPECT_EQ(ProfileStatus().error_code(), grpc::UNAUTHENTICATED);
        // Nothing is written to the stream, so the refusal must come on opening and not wait for a
        // first request.
        EXPECT_EQ(stub->SpinSubscription(Context())->Finish().error_code(), grpc::UNAUTHENTICATED);
        // Refused calls are recorded too, and a missing header is recorded as an empty token.
        EXPECT_EQ(server->Calls().back().token, bad);
    }
    SignIn();
    EXPECT_TRUE(ProfileStatus().ok());
}

TEST_F(ServerTest, AnswersEveryUnaryCallThatAGameMakes) {
    const std::set<std::string> neverMade{"RefreshLogin",    "ClaimGift",        "LinkDiscord",
                                          "UnlinkDiscord",   "GetTopTeamsByElo", "GetTopTeamsByPoints",
                                          "ListMatchFloors", "GetFloorState",    "UpdatePlayerPrefs",
                                          "ResetProfile",    "GetDiscordProfile"};
    const std::string serviceName = Proto::Monolith::MonolithService::service_full_name();
    const auto& service = *google::protobuf::DescriptorPool::generated_pool()->FindServiceByName(serviceName);
    // Empty stands in for every message type: whatever fields a real reply has are merely unknown
    // to it.
    grpc::TemplatedGenericStub<Proto::Empty, Proto::Empty> generic(Connect());
    grpc::CompletionQueue queue;

    // The operator's calls follow the game's. An empty request is valid for any method, and may well be refused.
    for (int index = 0; !service.method(index)->name().starts_with("Admin"); ++index) {
        const auto& method = *service.method(index);
        // These cannot be made as unary calls.
        if (method.client_streaming())
            continue;
        Proto::Empty reply;
        grpc::Status status;
        const auto call = generic.PrepareUnaryCall(Context(), "/" + serviceName + "/" + method.name(), {}, &queue);
        call->StartCall();
        // Only one operation is ever pending, so it needs no tag, and Next() returns when this
        // call is done.
        call->Finish(&reply, &status, nullptr);
        void* tag = nullptr;
        bool ok = false;
        queue.Next(&tag, &ok);
        // Checks both ways: a listed method must be unimplemented, and one that is not listed must
        // be implemented.
        EXPECT_EQ(status.error_code() == grpc::UNIMPLEMENTED, neverMade.contains(method.name())) << method.name();
        // gRPC reports UNKNOWN when an exception escapes from a handler, whereas a refusal should
        // carry a code of its own.
        EXPECT_NE(status.error_code(), grpc::UNKNOWN) << method.name();
    }
}

TEST_F(ServerTest, PushesChatLinesWhoeverWritesThem) {
    auto chat = OpenChat();
    Proto::Chat::MessageRequest line;
    line.set_text("Hello");
    chat->Write(line);
    EXPECT_EQ(Next<Proto::Chat::ListMessagesResponse>(chat).messages().rbegin()->text(), "Hello");
    // This line comes from a team mate inside the world and not from a call, and it must be pushed
    // without a Tick().
    server->WithWorld([](World& world) { world.Say(*world.MyTeam().members.front(), "Hi"); });
    EXPECT_EQ(Next<Proto::Chat::ListMessagesResponse>(chat).messages().rbegin()->text(), "Hi");
    EXPECT_EQ(server->Requests<Proto::Chat::MessageRequest>(kChatStream).at(0).text(), "Hello");
}

TEST_F(ServerTest, ScriptsAndFailuresStrikeAsOftenAsAsked) {
    Proto::Profile::GetMyProfileResponse scripted;
    scripted.set_username("Scripted");
    // Failures go before scripts: the first two calls abort, the third gets the script, and the
    // fourth gets the real profile again.
    server->Fail("GetMyProfile", Code::Aborted, "Not now", 2);
    server->Script("GetMyProfile", scripted);
    EXPECT_EQ(ProfileStatus().error_code(), grpc::ABORTED);
    EXPECT_EQ(ProfileStatus().error_message(), "Not now");
    EXPECT_EQ(Ask(&Stub::GetMyProfile).username(), "Scripted");
    EXPECT_EQ(Ask(&Stub::GetMyProfile).username(), "Robin");

    server->Rewrite([](const std::string&, Message& reply) { reply.Clear(); });
    EXPECT_EQ(Ask(&Stub::GetMyProfile).username(), "");
    // Every call counts, however it was answered: two failed, one scripted, one real and one
    // rewritten.
    EXPECT_EQ(server->RequestCount("GetMyProfile"), 5);
    // A reply of the wrong type and a misspelt method name are rejected at once, so a mistake in a
    // test cannot pass unnoticed.
    EXPECT_THROW(server->Script("GetTeam", scripted), std::invalid_argument);
    EXPECT_THROW(server->RequestCount("GetMyProfil"), std::invalid_argument);
}

TEST_F(ServerTest, HoldsRequestsUntilHealed) {
    server->Delay("GetMyProfile", 60ms);
    // Real time, as the server's own clock stands still.
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_TRUE(ProfileStatus().ok());
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 60ms);
    server->NeverAnswer("GetMyProfile");
    EXPECT_EQ(ProfileStatus(50ms).error_code(), grpc::DEADLINE_EXCEEDED);

    const auto energy = [&] { return server->WithWorld([](World& world) { return world.account.energy; }); };
    const int before = energy();
    server->NeverAnswer(kSpinStream);
    // A hand without energy, so that the bet of 5 is the only change.
    server->ScriptSpin("Cone_Bag_Gift");
    auto spins = stub->SpinSubscription(Context());
    spins->Write(SpinOnRunningFloor(5));
    // Once the spin is known to have arrived, unchanged energy means that it is held and not
    // merely late.
    AwaitRequests(kSpinStream, 1);
    EXPECT_EQ(energy(), before);
    // Healing lets the held request go on. It is not dropped, and the client need not send it
    // again.
    server->Heal(kSpinStream);
    EXPECT_EQ(Next<Proto::Match::SpinResponse>(spins).profile().energy(), before - 5);
}

TEST_F(ServerTest, EndsStreamsAndGoesDown) {
    // Going down comes last because the server stays down, and the checks after the loop count on
    // that.
    const std::vector<std::pair<std::function<void()>, grpc::StatusCode>> endings{
        {[&] { server->CloseStream(kChatStream); }, grpc::OK},
        {[&] { server->BreakStream(kChatStream, Code::Internal); }, grpc::INTERNAL},
        {[&] { server->GoDown(); }, grpc::UNAVAILABLE},
    };
    for (const auto& [end, code] : endings) {
        auto chat = OpenChat();
        EXPECT_EQ(server->OpenStreams(kChatStream), 1);
        end();
        EXPECT_EQ(chat->Finish().error_code(), code);
        EXPECT_EQ(server->OpenStreams(kChatStream), 0);
    }
    EXPECT_EQ(ProfileStatus().error_code(), grpc::UNAVAILABLE);
    EXPECT_EQ(Get(server->Environment().at("PITCHHAVEN_ADDRESS_URL"))->status, 503);
    server->ComeBack();
    // The old token and channel still work after the server's return.
    EXPECT_TRUE(ProfileStatus().ok());
    // Counts every opening so far, one for each ending, while OpenStreams() counts only those
    // still open.
    EXPECT_EQ(server->TimesOpened(kChatStream), 3);
}

TEST_F(ServerTest, StopsWhileCallsAreOpen) {
    auto chat = OpenChat();
    server->NeverAnswer("GetMyProfile");
    auto held = std::async(std::launch::async, [&] { return ProfileStatus(); });
    // Makes sure that the call is held inside the server before it stops. The other thread adds to
    // the contexts, so no call may be opened here meanwhile.
    AwaitRequests("GetMyProfile", 1);
    server.reset();
    EXPECT_THAT(held.get().error_code(), testing::AnyOf(grpc::UNAVAILABLE, grpc::CANCELLED));
    EXPECT_FALSE(chat->Finish().ok());
}

TEST_F(ServerTest, ServesTheAddressLanguagesLogosAndAdRewards) {
    const auto environment = server->Environment();
    EXPECT_EQ(Get(environment.at("PITCHHAVEN_ADDRESS_URL"))->body, server->Target() + "\n");

    // The process id keeps test runs that share the temporary folder from using the same file.
    const std::string pack = "pack-" + std::to_string(getpid()) + ".json";
    // The stream is a temporary, so the file is written and closed before the next line asks for
    // it.
    std::ofstream(options.localeFolder / pack) << "{}";
    EXPECT_EQ(Get(environment.at("PITCHHAVEN_LOCALE_URL") + pack)->body, "{}");
    std::filesystem::remove(options.localeFolder / pack);
    EXPECT_EQ(Get(environment.at("PITCHHAVEN_LOCALE_URL") + "../etc/resolv.conf")->status, 404);

    Proto::Team::UploadStatus status;
    auto upload = stub->ChangeTeamLogo(Context(), &status);
    for (const char* piece : {"\x89PNG first", " second"}) {
        Proto::Team::FileChunk chunk;
        chunk.set_content(piece);
        upload->Write(chunk);
    }
    upload->WritesDone();
    // The reply with the logo's URL is filled in only when the call finishes.
    ASSERT_TRUE(upload->Finish().ok());
    EXPECT_EQ(Get(status.url())->body, "\x89PNG first second");

    const auto before = Ask(&Stub::GetMyProfile);
    Get(environment.at("PITCHHAVEN_AD_REWARD_URL") + "?user=" + before.userid() + "&placement=Ad.Pack.Energy");
    EXPECT_EQ(Ask(&Stub::GetMyProfile).energy(), before.energy() + 15);
}

TEST_F(ServerTest, TellsTheTimeWhereTheClientReadsIt) {
    server->SkewDaytime(90s);
    const std::string address = server->Environment().at("PITCHHAVEN_TIME_SERVER");
    sockaddr_in peer{.sin_family = AF_INET,
                     .sin_port = htons(std::stoi(address.substr(address.find(':') + 1))),
                     .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&peer), sizeof peer), 0);
    // Longer than the answer, so recv() returns when the server closes the connection.
    std::string line(100, '\0');
    recv(connection, line.data(), line.size(), MSG_WAITALL);
    close(connection);
    // Compares date and time only, 17 characters from index 7 on. Noon plus the skew of 90 seconds
    // is 12:01:30.
    EXPECT_EQ(line.substr(7, 17), "30-03-14 12:01:30");
}

} // namespace
} // namespace Standin
