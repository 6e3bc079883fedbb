#pragma once

#include "life/records/Fwd.h"

namespace life {

/// What the part-time job of this activity id pays for the player's attributes; nothing for a job with no formula.
DataList partTimePay(int activity);

}  // namespace life
