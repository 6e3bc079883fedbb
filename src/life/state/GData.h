#pragma once

#include <map>

#include "framework/data/GameDataCore.h"

namespace life {

/// The reminders that can be switched off.
namespace Hint {
constexpr int StaminaLeft = 1;
constexpr int SellingGift = 2;
constexpr int BusinessStress = 3;
}  // namespace Hint

/// A life's reminder switches, and the luck of its investments.
class GData : public framework::GameDataCore {
public:
    static constexpr int kReminderOff = 2;

    void savedFields(framework::FieldTable& field) override;

    /// By hint, the state of its checkbox.
    std::map<int, int> hitList;
    /// By investment, the offset of its return rate; 0 when none is drawn.
    std::map<int, double> tzRate;
};

}  // namespace life
