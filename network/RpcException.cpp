/*
 * Names status codes and builds one fixed message format from code and detail, which DetailIn can
 * take apart again when only the text is left.
 */
#include "network/RpcException.h"

#include <array>

#include <fmt/core.h>

namespace Network {

std::string NameOf(StatusCode code) {
    static constexpr std::array kNames{
        "OK",       "Cancelled",      "Unknown",          "InvalidArgument",   "DeadlineExceeded",
        "NotFound", "AlreadyExists",  "PermissionDenied", "ResourceExhausted", "FailedPrecondition",
        "Aborted",  "OutOfRange",     "Unimplemented",    "Internal",          "Unavailable",
        "DataLoss", "Unauthenticated"};
    // The names stand in the order of the codes, so 5 gives "NotFound". A negative code becomes a
    // huge index, fails the range check and is printed as a number, as 42 is.
    const auto index = static_cast<std::size_t>(code);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(code));
}

RpcException::RpcException(StatusCode code, std::string detail, Metadata trailers)
    : std::runtime_error(fmt::format(R"x(Status(StatusCode="{0}", Detail="{1}"))x", NameOf(code), detail)),
      _code(code),
      _detail(std::move(detail)),
      _trailers(std::move(trailers)) {}

QString RpcException::DetailIn(const QString& message) {
    // The detail stands last, so it may itself hold commas, quotes and brackets.
    const QLatin1String opening("Detail=\"");
    // The first opening and the last closing mark are used, so marks within the detail stay part
    // of it.
    const qsizetype start = message.indexOf(opening);
    const qsizetype end = message.lastIndexOf(QLatin1String("\")"));
    // The second test also covers a message ending in `Detail=")`, where the only quote would
    // serve as both marks.
    if (start < 0 || end < start + opening.size())
        return {};
    return message.first(end).sliced(start + opening.size()).trimmed();
}

} // namespace Network
