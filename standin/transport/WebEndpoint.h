#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Standin {

class Switchboard;

/// The HTTP side on a free loopback port: the address file, the language folder, logos and the ad notification.
class WebEndpoint {
public:
    static constexpr const char* kAddressPath = "/address.txt";
    static constexpr const char* kLocalePath = "/locale/";
    static constexpr const char* kLogoPath = "/logos/";
    static constexpr const char* kAdRewardPath = "/ad-reward";

    WebEndpoint(Switchboard& switchboard, const std::string& grpcTarget, const std::filesystem::path& localeFolder);
    ~WebEndpoint();

    std::string Url(const char* path) const;

private:
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _listener;
};

} // namespace Standin
