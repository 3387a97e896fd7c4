#pragma once

#include <memory>
#include <string>

namespace google::protobuf {
class MethodDescriptor;
}

namespace Standin {

class Switchboard;

/// The game service on a free loopback port. Calls that no game makes stay unimplemented.
class GrpcEndpoint {
public:
    explicit GrpcEndpoint(Switchboard& switchboard);
    ~GrpcEndpoint();

    std::string Target() const;

    /// Null when the service has no such method.
    static const google::protobuf::MethodDescriptor* FindMethod(const std::string& name);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Standin
