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

runtime::Value storeOfLivedLife(autoplay::Strategy strategy, int age, std::uint64_t seed) {
    const runtime::RunScope run;
    runtime::Random::instance().seed(seed);
    loadShippedWorkbook();
    life::HeadlessGame game;
    game.play(1);
    autoplay::LifeStory story{.strategy = strategy};
    autoplay::playOn(story, game, age);
    if (!story.fault.empty()) throw std::runtime_error(story.fault);

    life::userData().userPrivacy = true;
    life::userData().playNum = 1;
    return runtime::Value::Map{{framework::LocalStoreManage::ALL_DATA, life::GameData::allUserLocalData().toValue()},
                               {life::UserData::USER_DATA, life::userData().toValue()}};
}

void plantStore(const std::string& dataFolder, runtime::ByteView store) {
    std::filesystem::create_directories(dataFolder);
    if (!runtime::writeFile(storeFileIn(dataFolder), store)) throw std::runtime_error("cannot write in " + dataFolder);
}

void loadShippedWorkbook() {
    life::GameAssetsManage::instance().xls = life::embeddedWorkbook();
    life::GameAssetsManage::instance().init();
}

}  // namespace support
