/*
 * Accepts loopback connections on a thread of its own, sends each caller one line with the world's
 * time and closes the connection. The time is read through the Switchboard and shifted by the
 * skew, which is atomic because other threads may set it.
 */
#include "standin/transport/DaytimeEndpoint.h"

#include "standin/transport/Switchboard.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace Standin {

namespace {

/// The modified Julian date of 1 January 1970.
constexpr int kEpochJulianDate = 40'587;

// The day number counts on from the epoch, so 2 January 1970 gives 40588.
std::string Line(Instant time) {
    const auto days = std::chrono::floor<std::chrono::days>(time).time_since_epoch().count();
    return "\n" + std::to_string(kEpochJulianDate + days) + TimeText(time, " %y-%m-%d %H:%M:%S") +
           " 00 0 0   0.0 UTC *\n";
}

} // namespace

DaytimeEndpoint::DaytimeEndpoint(Switchboard& switchboard)
    : _switchboard(switchboard), _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
        getsockname(_socket, generic, &size) != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        close(_socket);
        throw std::system_error(error, std::generic_category(), "The daytime service cannot listen");
    }
    _port = ntohs(address.sin_port);

    _listener = std::thread([this] {
        for (;;) {
            const int connection = accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0)
                Tell(connection);
            else if (errno != EINTR && errno != ECONNABORTED)
                return;
        }
    });
}

DaytimeEndpoint::~DaytimeEndpoint() {
    // Wakes the blocked accept with an error, which ends the loop. Closing waits for the join, so
    // the thread cannot use a reused descriptor.
    shutdown(_socket, SHUT_RDWR);
    _listener.join();
    close(_socket);
}

std::string DaytimeEndpoint::Address() const {
    return "127.0.0.1:" + std::to_string(_port);
}

void DaytimeEndpoint::Tell(int connection) {
    std::string line;
    try {
        line = _switchboard.Serve(kDaytime, {}, [this](World& world) { return Line(world.now + _skew.load()); });
    } catch (const Refusal& refusal) {
        line = refusal.what();
    }
    // MSG_NOSIGNAL keeps a caller who has hung up from raising SIGPIPE.
    send(connection, line.data(), line.size(), MSG_NOSIGNAL);
    close(connection);
}

} // namespace Standin
