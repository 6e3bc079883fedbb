/*
 * Watches for two birthdays' worth of stamina loss and announces each in the error box.
 */
#include "life/managers/WinManage.h"

#include "life/config/LC.h"
#include "life/state/GameData.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

struct StaminaCut {
    int age;
    int points;
};

constexpr StaminaCut kStaminaCuts[] = {{50, 10}, {70, 20}};

}  // namespace

void WinManage::addAgeMax() {
    GameData& life = gameData();
    for (const StaminaCut& cut : kStaminaCuts) {
        // Matches one exact month, so the cut is made only if this runs in March of that age.
        if (life.year != cut.age || life.month != Month::March) continue;
        // Replaces the earlier cut: at 70 the value is 20, not 10 + 20.
        life.ageTL = cut.points;
        addErrorWin(LC::hitAgeMax);
    }
}

void WinManage::addErrorWin(std::string text) { windows().addClickInfoWin2({.txt2 = std::move(text)}); }

}  // namespace life
