/*
 * Joins the board's rules to gems that move on the screen. newGem places gems at their starting
 * points, and newAllXY sends each one to the cell the rules give it. delArrGem scores a group,
 * removes it, shows the effects and, if asked, closes the gaps and lays the board out again.
 */
#include "gem/board/GemFrame.h"

#include <algorithm>
#include <array>

#include "framework/world/WorldManage.h"
#include "gem/board/BoardEffects.h"
#include "gem/state/GameData.h"
#include "gem/state/Scoring.h"
#include "gem/state/SystemData.h"
#include "gem/surface/EffectLayer.h"
#include "gem/surface/GameLayerSurface.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Stage.h"

namespace gem {
namespace {

using runtime::toInt;

constexpr double kStartRateGrowth = 0.5;

/// The easings that GemConfig::downEffect chooses from; null is the tweens' default.
constexpr std::array<runtime::Ease, 5> kDownEffects{runtime::ease::expoInOut, runtime::ease::quintIn,
                                                    runtime::ease::backIn, runtime::ease::expoIn, nullptr};

/// A fall to row 0 takes `top` seconds, and one to each row further down `perRow` less, within the limits.
struct FallPace {
    double top;
    double perRow;
    double shortest;
    double longest;
};
constexpr FallPace kFirstDropPace{1.6, 0.1, 0.5, 3};
constexpr FallPace kFallPace{1, 0.3, 0.6, 2};
/// Every fall is this much slower than its pace.
constexpr double kSlowdown = 1.2;

/// The lower rows land first.
double secondsToRow(int h, bool firstDrop) {
    const FallPace& pace = firstDrop ? kFirstDropPace : kFallPace;
    // On the first drop row 0 takes 1.2 * 1.6 = 1.92 seconds and row 9 takes 1.2 * 0.7 = 0.84.
    // Later, row 0 takes 1.2 and row 1 takes 0.84; from row 2 on the pace would drop below 0.6, so
    // the limit holds it at 0.72.
    return kSlowdown * std::clamp(pace.top - pace.perRow * h, pace.shortest, pace.longest);
}

}  // namespace

void GemFrame::newGem(int w, int h) {
    // The rate grows by a half per gem, so the whole step added to iy grows by one with every
    // second gem and the gems start further and further apart.
    iy += toInt(iyRate);
    iyRate += kStartRateGrowth;
    const auto gem = addNode<Gem>();
    gem->setType();
    // Only a starting point: for h = 0 it is -(42 + iy), for h = 9 it is -(420 + iy). The gem
    // learns its cell and moves there in newAllXY.
    gem->setPosition({GemConfig::gemW * w, -(GemConfig::gemH * (h + 1) + iy)});
    addGem(gem, w);
}

int GemFrame::getScore(int count) { return groupScore(gameData().w2, count); }

void GemFrame::delArrGem(const Group& group, bool relayout) {
    // The score is shown at the pointer, which has to be turned from stage into world coordinates,
    // as the world may be scaled.
    const runtime::Point pointer = framework::WorldManage::world().globalToLocal(runtime::Stage::instance().pointer());
    const int points = getScore(static_cast<int>(group.size()));
    gameData().addScore(points);
    gameLayerSurface().myEffectLayerSurface->myEffectLayer->addScore(points, toInt(pointer.x - ScoreEffect::kSide / 2),
                                                                     toInt(pointer.y));
    // The effects run before the new layout, while the gems still have the positions at which they
    // were removed. The cast relies on the board holding only Gem objects, such as newGem makes.
    for (const auto& gem : delGems(group)) {
        FlashEffect::addClickEffect(static_cast<const Gem&>(*gem));
        addRemoveGemNum();
    }
    // Without a new layout the columns have already changed, but the gems stay where they are
    // drawn and keep their old w and h until newAllXY runs.
    if (!relayout) return;
    checkAllWidth();
    newAllXY();
}

void GemFrame::addRemoveGemNum() { ++UserData::instance().removeGemNum; }

void GemFrame::newAllXY(bool firstDrop) {
    // This comes first because newXY reads its target from the gem's w and h.
    renumber();
    // Removed gems are moved too, unseen, to the top rows that they now fill.
    for (const auto& gem : allGemArray()) newXY(static_cast<Gem&>(*gem), firstDrop);
    PropManage::clearPrompt();
}

void GemFrame::newXY(Gem& gem, bool firstDrop) {
    // The time depends on the target row, not on the distance. downEffect must be 0 to 4, since
    // at() throws for other values.
    framework::TweenManage::to(gem, secondsToRow(gem.h, firstDrop),
                               {.x = GemConfig::getGemX(gem.w),
                                .y = GemConfig::getGemY(gem.h),
                                .ease = kDownEffects.at(GemConfig::instance().downEffect)});
}

}  // namespace gem
