/*
 * Serves four GET routes over HTTP and passes each request through Switchboard::Serve, so faults,
 * delays and the call log apply here too. The constructor registers the routes, binds a port and
 * starts the listener thread; the destructor stops the server and joins that thread. A Refusal
 * thrown by a handler or by the switchboard becomes an HTTP status with its text as the body.
 */
#include "standin/transport/WebEndpoint.h"

#include "standin/calls/Calls.h"
#include "standin/transport/Switchboard.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

namespace Standin {

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kText = "text/plain; charset=utf-8";

// Appends in place: GCC 12 warns of a false out-of-bounds copy in a chain of string additions.
template <typename... Parts>
std::string Joined(const Parts&... parts) {
    std::string joined;
    (joined.append(parts), ...);
    return joined;
}
/// A plain file name, which cannot lead out of its folder.
constexpr const char* kFileName = R"(([\w-]+\.\w+))";
// A request held by a delay keeps its thread, so four held at once make a fifth wait.
constexpr std::size_t kThreads = 4;

int HttpStatus(Code code) {
    if (code == Code::NotFound)
        return 404;
    return code == Code::Unavailable ? 503 : 500;
}

std::string ReadFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    // The refusal leaves through Serve and reaches the client as a 404.
    Require(file.is_open(), Code::NotFound, "There is no such file");
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

} // namespace

WebEndpoint::WebEndpoint(Switchboard& switchboard, const std::string& grpcTarget,
                         const std::filesystem::path& localeFolder)
    : _server(std::make_unique<httplib::Server>()) {
    using Handler = std::function<std::string(World&, const httplib::Request&)>;
    const auto route = [&](const std::string& pattern, const char* service, const char* type, const Handler& handler) {
        // The handler is copied into the route, which outlives this constructor; the switchboard
        // is only referenced and must outlive the server.
        _server->Get(pattern, [=, &switchboard](const httplib::Request& request, httplib::Response& response) {
            try {
                const auto answer = [&](World& world) { return handler(world, request); };
                response.set_content(switchboard.Serve(service, request.target, answer), type);
            } catch (const Refusal& refusal) {
                response.status = HttpStatus(refusal.StatusCode());
                response.set_content(refusal.what(), kText);
            }
        });
    };
    route(kAddressPath, kAddressFile, kText, [=](World&, const httplib::Request&) { return grpcTarget + "\n"; });
    route(Joined(kLocalePath, kFileName), kLocaleFile, kText, [=](World&, const httplib::Request& request) {
        Require(!localeFolder.empty(), Code::NotFound, "There is no language folder");
        // Group 1 is the name caught by kFileName: /locale/en.txt gives en.txt.
        return ReadFile(localeFolder / request.matches[1].str());
    });
    route(Joined(kLogoPath, kFileName), kLogoFile, "application/octet-stream",
          [](World& world, const httplib::Request& request) {
              // Checked first, as at() would throw an exception that the route does not turn into
              // a 404.
              Require(world.logos.contains(request.matches[1]), Code::NotFound, "There is no such logo");
              return world.logos.at(request.matches[1]);
          });
    route(kAdRewardPath, kAdReward, kText, [](World& world, const httplib::Request& request) {
        Calls::RewardAd(world, request.get_param_value("user"), request.get_param_value("placement"),
                        request.get_param_value("rewardId"));
        return "OK";
    });

    // A connection kept alive would hold up the stop for seconds.
    _server->set_keep_alive_max_count(1);
    _server->set_tcp_nodelay(true);
    // The default options reuse ports, with which two stand-ins could share one.
    _server->set_socket_options([](socket_t) {});
    _server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // Binding happens here and not on the thread, so _port is set before Url is used and a failure
    // can be thrown to the constructor's caller.
    _port = _server->bind_to_any_port(kHost);
    if (_port < 0)
        throw std::runtime_error("The web server cannot listen");
    _listener = std::thread([this] { _server->listen_after_bind(); });
}

WebEndpoint::~WebEndpoint() {
    // A stop before the listener runs would be lost.
    while (!_server->is_running())
        std::this_thread::yield();
    _server->stop();
    // A std::thread destroyed while joinable ends the program, and the listener uses _server, so
    // it must be finished before the members go.
    _listener.join();
}

std::string WebEndpoint::Url(const char* path) const {
    return Joined("http://", kHost, ":", std::to_string(_port), path);
}

} // namespace Standin
