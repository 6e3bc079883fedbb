/*
 * Plays a life without screens by an autoplay strategy and returns the resulting store as a value,
 * which plantStore can write as bytes for a game to find. Both storeOfLivedLife forms differ only
 * in the callback that says how far to play; storeOfLife does the setup, the fault check and the
 * packing.
 */
#include "tests/support/LivedLife.h"

#include <filesystem>
#include <stdexcept>

#include "framework/store/LocalStoreManage.h"
#include "life/managers/GameAssetsManage.h"
#include "life/state/GameData.h"
#include "life/state/SlotTable.h"
#include "life/state/UserData.h"
#include "life/workbook/EmbeddedWorkbook.h"
#include "runtime/core/Random.h"
#include "runtime/io/Files.h"
#include "tools/autoplay/Lives.h"

namespace support {

namespace {

runtime::Value storeOfLife(autoplay::Strategy strategy, std::uint64_t seed,
                           const std::function<void(autoplay::LifeStory&, life::HeadlessGame&)>& live) {
    // Opened before the seeding, the workbook and the game, and closed after the returned value
    // has been built from the run's data.
    const runtime::RunScope run;
    runtime::Random::instance().seed(seed);
    loadShippedWorkbook();
    life::HeadlessGame game;
    game.play(1);
    autoplay::LifeStory story{.strategy = strategy};
    live(story, game);
    if (!story.fault.empty()) throw std::runtime_error(story.fault);

    // Consent and the play count are set after the life, just before packing, since no screen has
    // set them here.
    life::userData().userPrivacy = true;
    life::userData().playNum = 1;
    return runtime::Value::Map{{framework::LocalStoreManage::ALL_DATA, life::GameData::allUserLocalData().toValue()},
                               {life::UserData::USER_DATA, life::userData().toValue()}};
}

}  // namespace

runtime::Value storeOfLivedLife(autoplay::Strategy strategy, int age, std::uint64_t seed) {
    return storeOfLife(strategy, seed, [age](auto& story, auto& game) { autoplay::playOn(story, game, age); });
}

runtime::Value storeOfLivedLife(autoplay::Strategy strategy, std::uint64_t seed, const std::function<bool()>& reached) {
    // Capturing by reference is fine, because storeOfLife calls this before it returns.
    return storeOfLife(strategy, seed, [&reached](auto& story, auto& game) {
        autoplay::playOn(story, game, reached);
        // Play can also stop because the life is over, so the condition is asked once more.
        if (!reached()) throw std::runtime_error(kLifeWentBy);
    });
}

void plantStore(const std::string& dataFolder, runtime::ByteView store) {
    std::filesystem::create_directories(dataFolder);
    if (!runtime::writeFile(storeFileIn(dataFolder), store)) throw std::runtime_error("cannot write in " + dataFolder);
}

void loadShippedWorkbook() {
    // The workbook must be in place before init runs.
    life::GameAssetsManage::instance().xls = life::embeddedWorkbook();
    life::GameAssetsManage::instance().init();
}

}  // namespace support
