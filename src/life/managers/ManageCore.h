#pragma once

#include "framework/events/EventCore.h"
#include "life/state/Shared.h"
#include "runtime/core/RunScope.h"

namespace life {

/// The base of the managers: a bus client that is made on first use, hears its events from then on, and lives for the
/// run. It reaches the shared objects through the accessors of Shared.h.
class ManageCore : public framework::EventCore {};

}  // namespace life
