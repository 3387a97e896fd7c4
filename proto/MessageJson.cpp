/*
 * Turns a message into JSON with protobuf's converter and its default options.
 */
#include "proto/MessageJson.h"

#include <google/protobuf/util/json_util.h>

namespace Orvane::Pitchhaven::Proto {

std::string ToJson(const google::protobuf::Message& message) {
    std::string json;
    const auto status = google::protobuf::util::MessageToJsonString(message, &json);
    // A failed conversion gives the type's name and the error in angle brackets, so the caller
    // still has something to log.
    return status.ok() ? json : "<" + message.GetTypeName() + ": " + status.ToString() + ">";
}

} // namespace Orvane::Pitchhaven::Proto
