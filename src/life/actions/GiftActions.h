#pragma once

#include <memory>

#include "life/records/Fwd.h"

/// What the player can do with a gift she has received. Each asks first, and broadcasts the change.
namespace life::GiftActions {

/// Sells or uses one, from the current character's list of gifts.
void offerToSell(const std::shared_ptr<GiftParameter>& gift);
/// Gives one to the charity sale, for prestige.
void offerToCharity(const std::shared_ptr<GiftParameter>& gift);

}  // namespace life::GiftActions
