#pragma once

#include "gem/board/GameManage.h"
#include "gem/board/SuperGem.h"
#include "tests/support/Driver.h"

namespace support {

/// Plays the gem board by taps. It looks at the board's rules only to choose them.
class GemPlayer {
public:
    explicit GemPlayer(const Driver& driver) : driver_(driver) {}

    static bool hasBoard() { return gem::GameManage::instance().mySuperGemGameLayer != nullptr; }
    static gem::GemFrame& board() { return *gem::GameManage::instance().mySuperGemGameLayer->myGemFrame; }
    static int gemsLeft() { return static_cast<int>(board().getNoRemoveGem().size()); }
    static runtime::Point centreOf(gem::Cell cell) {
        return {gem::GemConfig::getGemX(cell.w), gem::GemConfig::getGemY(cell.h)};
    }

    void waitForBoard() const { driver_.waitUntil(hasBoard); }
    void tapCell(gem::Cell cell) const { driver_.tapAt(centreOf(cell)); }

    /// Taps the first group there is, and gives its size; 0 when none is left.
    int takeGroup() const {
        const gem::GemBoard::Group group = board().checkBad();
        if (group.empty()) return 0;
        const int before = gemsLeft();
        tapCell(group.front());
        if (gemsLeft() == before) throw DriverError("the board took no tap\n" + driver_.describe());
        return before - gemsLeft();
    }

    /// Takes groups until the end window opens.
    void playToTheEnd() const {
        while (takeGroup() > 0) continue;
        driver_.waitUntil([this] { return driver_.canTap("onBackMenu"); });
    }

private:
    const Driver& driver_;
};

}  // namespace support
