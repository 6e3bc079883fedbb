/*
 * Turns a finished life into the index of the summary text that fits it, from a capped attribute
 * count or from total assets; getInfo() then reads that variant.
 */
#include "life/records/OverDataParameter.h"

#include <array>

#include "life/state/GameData.h"

namespace life {
namespace {

constexpr int kMostCounted = 2;
/// Each of these total assets earns the next variant.
constexpr std::array kWealthSteps{500'000, 1'000'000, 5'000'000};

int byCount(int attribute) { return std::min(runtime::toInt(gameData().getSXValue(attribute)), kMostCounted); }

int byWealth() {
    const double assets = gameData().getSXValue(Attr::TotalAssets);
    // The index is the number of steps the assets have reached: 499,999 gives 0, exactly 500,000
    // gives 1 and 5,000,000 gives 3. The steps must stay in ascending order.
    return static_cast<int>(std::upper_bound(kWealthSteps.begin(), kWealthSteps.end(), assets) - kWealthSteps.begin());
}

}  // namespace

int OverDataParameter::chooseVariant() const {
    switch (getType()) {
        case SummaryKind::ByGirlfriends: return byCount(Attr::Girlfriends);
        case SummaryKind::ByMarriages: return byCount(Attr::Marriages);
        case SummaryKind::ByAssets: return byWealth();
        default: return 0;
    }
}

}  // namespace life
