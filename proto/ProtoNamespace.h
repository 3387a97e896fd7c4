#pragma once

namespace Orvane::Pitchhaven::Proto {}

namespace Proto = Orvane::Pitchhaven::Proto;
