#pragma once

// The stubs and server bases. This header takes seconds to compile: include it only where calls are made or served.

#include "AuthService.grpc.pb.h"
#include "Monolith.grpc.pb.h"

#include "proto/Messages.h"

#include <grpcpp/grpcpp.h>

namespace Orvane::Pitchhaven::Proto {

namespace Admin = com::orvane::pitchhaven::proto::admin;
namespace Monolith = com::orvane::pitchhaven::proto::monolith;

} // namespace Orvane::Pitchhaven::Proto
