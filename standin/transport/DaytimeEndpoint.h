#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace Standin {

class Switchboard;

/// The daytime protocol (RFC 867) on a free loopback port, in the format of the public time servers.
class DaytimeEndpoint {
public:
    explicit DaytimeEndpoint(Switchboard& switchboard);
    ~DaytimeEndpoint();

    std::string Address() const;
    void Skew(std::chrono::seconds skew) { _skew = skew; }

private:
    void Tell(int connection);

    Switchboard& _switchboard;
    int _socket;
    int _port = 0;
    std::atomic<std::chrono::seconds> _skew{};
    std::thread _listener;
};

} // namespace Standin
