/*
 * Turns a sign-in status into text for messages; a value outside the enumeration gives "Unknown".
 */
#include "platform/account/GameServicesAccount.h"

namespace Platform {

QString NameOf(SignInStatus status) {
    switch (status) {
    case SignInStatus::Success:
        return "Success";
    case SignInStatus::InternalError:
        return "InternalError";
    case SignInStatus::Canceled:
        return "Canceled";
    }
    return "Unknown";
}

} // namespace Platform
