/*
 * Picks a sound by the size of a removed group or by the gems left at the end, and plays it
 * through the shared MusicPlay.
 */
#include "gem/state/MusicData.h"

#include <array>

#include "framework/sound/MusicPlay.h"
#include "runtime/core/Random.h"

namespace gem {
namespace {

constexpr std::array kSmallGroupSounds{"EffectSound1", "EffectSound2", "EffectSound3", "EffectSound4"};
constexpr int kLargeGroup = 4;
constexpr int kMostLeftForFanfare = 2;

}  // namespace

void MusicData::addRemoveGem(int count) {
    // Three gems get one of the four small sounds at random; four or more get `money1`.
    addEffect(count >= kLargeGroup ? "money1" : kSmallGroupSounds[runtime::randomBelow(kSmallGroupSounds.size())]);
}

void MusicData::addGameOver(int gemsLeft) {
    // None left plays `GameOver2`, one or two play `GameOver1`, and three or more play nothing.
    if (gemsLeft <= kMostLeftForFanfare) addEffect(gemsLeft == 0 ? "GameOver2" : "GameOver1");
}

void MusicData::addEffect(const std::string& name) { framework::MusicPlay::instance().addEffect(name); }

}  // namespace gem
