/*
 * Runs the HTTP and TCP clients against loopback peers that follow a script, each on its own
 * thread, so a blocking call on the test's thread can be answered. The scripts cover redirects,
 * refusals, bodies that are cut, too large or never end, and peers that stay silent. Failures must
 * surface as NetworkError. Background results arrive through the dispatcher and need Settle.
 */
#include "engine/Runtime.h"
#include "tests/platform/PlatformTest.h"
#include "tests/platform/ScriptedPeer.h"

#include <QTimer>

namespace Platform {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;
using Network = PlatformTest;

// Announces no length and never closes, so the client cannot tell where the body ends. Data keeps
// coming every 10 ms, so a limit on idle time alone would not stop it. The timer belongs to the
// socket and ends with it.
void DripsForEver(QTcpSocket& socket) {
    socket.write("HTTP/1.1 200 OK\r\n\r\n");
    auto* timer = new QTimer(&socket);
    QObject::connect(timer, &QTimer::timeout, &socket, [&socket] { socket.write("."); });
    timer->start(10ms);
}

TEST_F(Network, ABlockingGetFollowsRedirectsAndHandlesNoEventsMeanwhile) {
    const ScriptedPeer files(ScriptedPeer::Answers("200 OK\r\nContent-Length: 9\r\n\r\nhost:6565"));
    const ScriptedPeer moved(
        ScriptedPeer::Answers("302 Found\r\nContent-Length: 5\r\nLocation: " + files.Url().toUtf8() + "\r\n\r\nmoved"));
    bool reentered = false;
    // Due at once on this thread, so it would fire during Get if that ran the thread's event loop.
    QTimer::singleShot(0, &owner, [&reentered] { reentered = true; });

    EXPECT_EQ(Http().Get(moved.Url()), "host:6565");
    EXPECT_FALSE(reentered);
}

// Each address carries a key in its query that must not appear in the error message. The empty
// `error` of the file redirect matches any text, so that case checks only the exception's type and
// the missing key. The oversized body exceeds the limit by a single byte.
TEST_F(Network, AHostileHttpServerFailsTheCallWithoutLeakingTheAddress) {
    const struct {
        ScriptedPeer::Script script;
        std::chrono::milliseconds timeLimit;
        const char* error;
    } cases[] = {
        {ScriptedPeer::Answers("404 Not Found\r\n\r\n"), 5s, "HTTP status 404"},
        {ScriptedPeer::Answers("200 OK\r\nContent-Length: 100\r\n\r\ncut"), 5s, "closed"},
        {ScriptedPeer::Answers("302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"), 5s, ""},
        {ScriptedPeer::Answers("200 OK\r\n\r\n" + QByteArray(HttpClient::kMaxBodyBytes + 1, 'x')), 20s, "too large"},
        {DripsForEver, 100ms, "time limit"},
    };
    for (const auto& failure : cases) {
        const ScriptedPeer peer(failure.script);
        EXPECT_THAT([&] { Http().Get(peer.Url("/?key=s3cret"), failure.timeLimit); },
                    ThrowsMessage<NetworkError>(AllOf(HasSubstr(failure.error), Not(HasSubstr("s3cret")))));
    }
    for (const QString address : {"file:///etc/passwd", "/etc/passwd", "qrc:/", "data:,text", ""})
        EXPECT_THAT([&] { Http().Get(address); }, ThrowsMessage<NetworkError>(HasSubstr("Not an http")));
}

TEST_F(Network, ABackgroundGetReachesOnlyAnOwnerThatStillLives) {
    const ScriptedPeer peer(ScriptedPeer::Answers("200 OK\r\n\r\nlogo"));
    QByteArrayList bodies;
    const auto keep = [&bodies](const HttpResult& result) { bodies.append(result.body); };
    Http().GetAsync(peer.Url(), &owner, keep);
    // This owner is gone before the reply can be handled, so only one of the two bodies arrives.
    Http().GetAsync(peer.Url(), std::make_unique<QObject>().get(), keep);

    Settle();

    EXPECT_EQ(bodies, QByteArrayList{"logo"});
}

TEST_F(Network, TcpReadsUntilThePeerClosesAndGivesUpOnOneThatNeverDoes) {
    quint16 closedPort = 0;
    {
        // Leaving the block destroys the peer, which leaves a port number that was just in use and
        // no longer has a listener.
        const ScriptedPeer daytime(ScriptedPeer::Sends("\n60370 24-03-01 12:00:00"));
        closedPort = daytime.Port();
        EXPECT_EQ(Tcp().ReadAll("127.0.0.1", daytime.Port()), "\n60370 24-03-01 12:00:00");
    }
    EXPECT_THROW(Tcp().ReadAll("127.0.0.1", closedPort), NetworkError);

    const ScriptedPeer endless(DripsForEver);
    EXPECT_THAT([&] { Tcp().ReadAll("127.0.0.1", endless.Port(), 100ms); },
                ThrowsMessage<NetworkError>(HasSubstr("time limit")));
}

TEST_F(Network, ShutdownReleasesAWorkerThatWaitsForASilentPeer) {
    std::promise<void> connected;
    const ScriptedPeer silent([&connected](QTcpSocket&) { connected.set_value(); });
    auto worker = std::async(std::launch::async, [&] { return Tcp().ReadAll("127.0.0.1", silent.Port(), 60s); });
    // Shutdown must meet a worker that is already connected and reading. The 60 s limit is far
    // off, so the "shut down" message shows what released it.
    connected.get_future().wait();

    Engine::Runtime::OnShutdown.Raise();

    // A shared_future can be read repeatedly, so the matcher may call the lambda more than once.
    const auto reply = worker.share();
    EXPECT_THAT([&] { reply.get(); }, ThrowsMessage<NetworkError>(HasSubstr("shut down")));
}

} // namespace
} // namespace Platform
