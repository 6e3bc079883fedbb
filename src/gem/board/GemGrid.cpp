/*
 * Links the board's touch input to its rules and watches for its end. A touch that begins on a
 * cell looks up the group there: an empty group shakes the gem, any other is removed through the
 * shared GemFrame. A clock tick looks for remaining groups and hands over to GameManage when there
 * are none. Both paths share `checkBadTime`, so a removal puts off the next look.
 */
#include "gem/board/GemGrid.h"

#include "framework/effects/Shake.h"
#include "gem/board/GameManage.h"
#include "gem/board/GemFrame.h"
#include "gem/board/GlobalData.h"
#include "gem/state/MusicData.h"
#include "gem/state/SystemData.h"
#include "runtime/core/Scheduler.h"

namespace gem {
namespace {
constexpr double kTickMilliseconds = 1000;
constexpr int kTicksBetweenChecks = 2;
}  // namespace

Grid::Grid(int column, int row) : ViewSImageBody(GlobalData::GEM_ASSETS, "GemBG"), w(column), h(row) {
    setWidth(GemConfig::gemW);
    setHeight(GemConfig::gemH);
    setAmong();
    setPosition({GemConfig::getGemX(w), GemConfig::getGemY(h)});
}

// The board keeps its own clock, which goes on while the game is paused.
GemGrid::GemGrid(std::shared_ptr<GemFrame> gems)
    : myGemFrame(std::move(gems)),
      seconds_(runtime::Scheduler::instance().every(kTickMilliseconds, [this] { onTime(); })) {
    const auto onTouch = [this](const runtime::Touch& touch) {
        // Touches whose target is not a cell are ignored, and only the start of a touch counts, so
        // one tap removes at most one group.
        const auto* cell = dynamic_cast<const Grid*>(touch.target);
        if (cell && touch.phase == runtime::Touch::Phase::Began) mouseHandler(*cell);
    };
    touched.connect(onTouch).detach();
}

void GemGrid::mouseHandler(const Grid& cell) {
    const GemBoard::Group group = myGemFrame->getSameGem(cell.w, cell.h);
    // This returns before `checkBadTime` is reset, so tapping single gems cannot put off the end
    // of the board.
    if (group.empty()) return framework::Shake::instance().init(*myGemFrame->getGem(cell.w, cell.h).myGemImage);
    MusicData::addRemoveGem(static_cast<int>(group.size()));
    // Set before delArrGem(), whose relayout starts the falls; until the first removal the
    // first-drop effect from gridInit() is still in force.
    GemConfig::instance().downEffect = GemConfig::kFallEffect;
    checkBadTime = 0;
    myGemFrame->delArrGem(group);
}

// With two ticks between checks, the first tick after a removal only counts and the second one
// checks. Once `gameReady` is false the count stands still, so the end is not reported again.
void GemGrid::onTime() {
    if (!SystemData::instance().gameReady || ++checkBadTime < kTicksBetweenChecks) return;
    checkBadTime = 0;
    if (myGemFrame->checkBad().empty()) GameManage::instance().onNextLevelOrGameOver();
}

}  // namespace gem
