/*
 * Finds a strategy by its name and builds the matching player; the base player's answers here are
 * chance draws.
 */
#include "tools/autoplay/Player.h"

#include <algorithm>

#include "tools/autoplay/Planner.h"
#include "tools/autoplay/Wanderer.h"

namespace autoplay {

std::optional<Strategy> strategyNamed(std::string_view name) {
    const auto found = std::find(kStrategyNames.begin(), kStrategyNames.end(), name);
    if (found == kStrategyNames.end()) return std::nullopt;
    // The position is the enum value, so kStrategyNames must keep the enum's order: "family" at
    // index 2 gives Strategy::Family.
    return static_cast<Strategy>(found - kStrategyNames.begin());
}

std::unique_ptr<Player> Player::make(Strategy strategy, life::HeadlessGame& game) {
    if (strategy == Strategy::Idle) return std::make_unique<Player>(game);
    if (strategy == Strategy::Random) return std::make_unique<Wanderer>(game);
    // Career, Business and Family all end up here.
    return std::make_unique<Planner>(strategy, game);
}

bool Player::accepts(const life::EventParameter&) { return chance(weights::kIdleAccepts); }

bool Player::guessesRight() { return chance(weights::kIdleGuessesRight); }

}  // namespace autoplay
