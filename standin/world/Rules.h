#pragma once

#include "proto/Messages.h"
#include "standin/Options.h"
#include "standin/world/Instant.h"

namespace Standin {

/// The rules of standin/Rules.textproto, with the edition's product prefix and an event that ends some days on.
Proto::Settings::GameSettings LoadRules(Edition edition, Instant now);

} // namespace Standin
