#pragma once

// The game's messages as Proto::Match::SpinRequest and so on. Enum values are unscoped and repeat across the
// packages (LEAGUE, WORLD_CUP), so never open these namespaces with `using namespace`.

#include "Auth.pb.h"
#include "Chat.pb.h"
#include "Gift.pb.h"
#include "Leaderboard.pb.h"
#include "League.pb.h"
#include "LeagueCup.pb.h"
#include "Match.pb.h"
#include "Profile.pb.h"
#include "Reward.pb.h"
#include "Settings.pb.h"
#include "Shop.pb.h"
#include "SuperCup.pb.h"
#include "Team.pb.h"
#include "WorldCup.pb.h"

#include "proto/ProtoNamespace.h"

#include <google/protobuf/empty.pb.h>

namespace Orvane::Pitchhaven::Proto {

namespace Auth = com::orvane::pitchhaven::proto::auth;
namespace Chat = com::orvane::pitchhaven::proto::chat;
namespace Gift = com::orvane::pitchhaven::proto::gift;
namespace Leaderboard = com::orvane::pitchhaven::proto::leaderboard;
namespace League = com::orvane::pitchhaven::proto::league;
namespace LeagueCup = com::orvane::pitchhaven::proto::leaguecup;
namespace Match = com::orvane::pitchhaven::proto::match;
namespace Profile = com::orvane::pitchhaven::proto::profile;
namespace Reward = com::orvane::pitchhaven::proto::reward;
namespace Settings = com::orvane::pitchhaven::proto::settings;
namespace Shop = com::orvane::pitchhaven::proto::shop;
namespace SuperCup = com::orvane::pitchhaven::proto::supercup;
namespace Team = com::orvane::pitchhaven::proto::team;
namespace WorldCup = com::orvane::pitchhaven::proto::worldcup;

using Empty = google::protobuf::Empty;

} // namespace Orvane::Pitchhaven::Proto
