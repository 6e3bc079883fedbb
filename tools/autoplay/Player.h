#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "tools/autoplay/Hands.h"
#include "tools/autoplay/Weights.h"

namespace autoplay {

enum class Strategy { Career, Business, Family, Idle, Random };

inline constexpr std::array<std::string_view, 5> kStrategyNames{"career", "business", "family", "idle", "random"};

inline std::string_view nameOf(Strategy strategy) { return kStrategyNames.at(static_cast<std::size_t>(strategy)); }
std::optional<Strategy> strategyNamed(std::string_view name);

/// The careful ones look after their health, and the ambitious ones of these are out for a fortune.
inline bool isAmbitious(Strategy strategy) { return strategy == Strategy::Career || strategy == Strategy::Business; }
inline bool isCareful(Strategy strategy) { return isAmbitious(strategy) || strategy == Strategy::Family; }

/// Somebody who plays one life. As she stands here she is idle: she does nothing, and answers what she is asked at
/// random.
class Player : public Judgement {
public:
    /// The life must be in play.
    static std::unique_ptr<Player> make(Strategy strategy, life::HeadlessGame& game);

    explicit Player(life::HeadlessGame& game) : hands(game, *this) {}

    /// Everything that she does between two turns.
    virtual void spendMonth() {}

    bool accepts(const life::EventParameter& event) override;
    bool guessesRight() override;
    bool watchesAdvert() override { return false; }
    bool renewsLease() override { return true; }
    double weddingBudget() override { return weights::kPlainWeddingBudget; }
    bool keepsADateWhileMarried() override { return true; }

    Hands hands;
};

}  // namespace autoplay
