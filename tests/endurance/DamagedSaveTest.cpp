// Saves that have been damaged are loaded, and whatever is taken for a life is played.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "framework/data/FieldTable.h"
#include "framework/store/LocalStoreManage.h"
#include "framework/system/FileDialogExample.h"
#include "life/managers/DataManage.h"
#include "life/records/MessageParameter.h"
#include "life/state/GameData.h"
#include "life/state/SlotTable.h"
#include "runtime/core/Console.h"
#include "runtime/io/Files.h"
#include "runtime/value/Cbor.h"
#include "tests/endurance/Monkey.h"
#include "tests/support/Damage.h"
#include "tests/support/LivedLife.h"

namespace {

using namespace life;
using namespace support;
using autoplay::Strategy;
using framework::LocalStoreManage;
using runtime::Value;

/// The stores of a mother and of a businesswoman. Their long lists are cut, or most blows would fall on those.
std::vector<Value> soundStores() {
    constexpr int kEntriesKept = 6;
    std::vector stores{storeOfLivedLife(Strategy::Family, 40, 1), storeOfLivedLife(Strategy::Business, 48, 2)};
    for (Value& store : stores) {
        for (const char* name : {"allRiJiList", "jkArray", "sxArr63", "sxArr64", "wrokList"}) {
            Value& list = store.entry(LocalStoreManage::ALL_DATA).entry("1").entry(name);
            list = Value::List(list.list().end() - std::min<int>(kEntriesKept, list.list().size()), list.list().end());
        }
    }
    return stores;
}

Value wrongValue(Dice& dice) {
    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<std::int64_t>;
    using Real = std::numeric_limits<double>;
    static const Value::List kEdges{nullptr,
                                    true,
                                    0,
                                    -1,
                                    Int::max(),
                                    Int::min(),
                                    Long::max(),
                                    Long::min(),
                                    1e300,
                                    -1e300,
                                    Real::infinity(),
                                    Real::quiet_NaN(),
                                    0.5,
                                    "",
                                    "<font \xFF",
                                    Value::List(),
                                    Value::Map(),
                                    Value::List{nullptr, 7}};
    // Small numbers are the ids of other rows, and the states of other things.
    return dice.chance(0.5) ? dice.anyOf(kEdges) : Value(dice.below(dice.chance(0.5) ? 14 : 400));
}

/// A copy in which about this share of the values is wrong, missing or there twice.
Value spoilt(const Value& sound, double share, Dice& dice) {
    if (dice.chance(share)) return wrongValue(dice);
    if (!sound.isList() && !sound.isMap()) return sound;
    Value copy = sound.isList() ? Value(Value::List()) : Value(Value::Map());
    for (const Value& item : sound.list()) {
        for (int copies = dice.chance(share) ? dice.below(3) : 1; copies > 0; --copies)
            copy.push(spoilt(item, share, dice));
    }
    for (const auto& [key, item] : sound.map()) {
        if (!dice.chance(share / 4)) copy.set(key, spoilt(item, share, dice));
    }
    return copy;
}

/// A blow to the bytes mostly gets the whole file refused, so the larger part of the damage keeps it well-formed.
runtime::Bytes damagedFile(const Value& sound, Dice& dice) {
    constexpr std::array kShares{0.002, 0.01, 0.05, 0.2};
    if (dice.chance(0.3)) return damaged(runtime::toCbor(sound), dice);
    return runtime::toCbor(spoilt(sound, dice.anyOf(kShares), dice));
}

/// A sanitizer's report does not tell the round.
void announce(const Rounds& round) {
    std::printf("round %ld\n", round.number());
    std::fflush(stdout);
}

TEST(DamagedSave, AStoreStartsAGameThatCanBePlayed) {
    const std::vector<Value> stores = soundStores();
    for (Rounds round(8); round.next();) {
        announce(round);
        Dice dice(round.seed());
        GameDriver game({.seed = round.seed()});
        game.onError = [](const std::string&) {};
        plantStore(game.dataFolder(), damagedFile(dice.anyOf(stores), dice));
        ASSERT_NO_THROW(Monkey(game, round.seed()).play(100));
    }
}

TEST(DamagedSave, ATextThatIsNotUtf8IsSavedAsUtf8Again) {
    const Value sound = storeOfLivedLife(Strategy::Family, 30, 1);
    // One flipped byte in slot 1, which is kept as the bytes that were read: its first "value1" becomes "valu\xF71".
    runtime::Bytes bytes = runtime::toCbor(sound);
    const std::string_view key = "value1";
    const auto at = std::search(bytes.begin(), bytes.end(), key.begin(), key.end());
    ASSERT_NE(at, bytes.end());
    at[4] = 0xF7;

    GameDriver game;
    plantStore(game.dataFolder(), bytes);
    game.launch();
    game.quit();
    EXPECT_THAT(game.errors, testing::IsEmpty());
    EXPECT_EQ(runtime::readFile(storeFileIn(game.dataFolder()) + ".damaged-1"), bytes) << "the store as it was found";

    const runtime::Bytes saved = runtime::readFile(storeFileIn(game.dataFolder())).value();
    EXPECT_FALSE(runtime::mendedCbor(saved)) << "every text of the save is UTF-8";
    const std::string_view text = runtime::asText(saved);
    EXPECT_EQ(text.find("valu\xF7"), std::string_view::npos);
    // The key that it became is none that the game writes, so it goes, and its field is as in a new record. Nothing
    // else of the life changed.
    EXPECT_EQ(text.find("valu\uFFFD1"), std::string_view::npos);
    Value mended = runtime::parseCbor(bytes).value();
    Value& first = mended.entry(LocalStoreManage::ALL_DATA).entry("1");
    first = runtime::mendedToForm(first, framework::FieldCodec<GameData>::form());
    EXPECT_EQ(runtime::parseCbor(saved).value()[LocalStoreManage::ALL_DATA], mended[LocalStoreManage::ALL_DATA]);
    EXPECT_EQ(mended[LocalStoreManage::ALL_DATA]["1"]["months"], sound[LocalStoreManage::ALL_DATA]["1"]["months"]);
}

TEST(DamagedSave, AnImportIsRefusedOrCanBeLived) {
    constexpr int kMonths = 14;
    const std::vector<Value> stores = soundStores();
    int lived = 0;
    for (Rounds round(40); round.next();) {
        announce(round);
        Dice dice(round.seed());
        const runtime::RunScope run;
        const auto quietly = runtime::Console::instance().failed.connect([](const std::string&) {});
        runtime::Random::instance().seed(round.seed());
        loadShippedWorkbook();

        framework::FileDialogExample chosen({});
        chosen.data = damagedFile(dice.anyOf(stores)[LocalStoreManage::ALL_DATA], dice);
        const auto table = chosen.getByteArrayToObject();
        SlotTable& slots = GameData::allUserLocalData();
        if (!table || !slots.replace(*table) || !slots.holdsLife(1)) continue;

        HeadlessGame game;
        game.play(1);
        const auto player = autoplay::Player::make(Strategy::Random, game);
        for (int month = 0; month < kMonths; ++month) {
            player->hands.backToStatusScreen();
            player->spendMonth();
            player->hands.nextMonth();
        }
        for (const auto& entry : gameData().allRiJiList) entry->getTimeInfoString();
        life::DataManage::instance().getRoleOverString();
        ASSERT_TRUE(slots.replace(slots.toValue())) << "what was lived can be saved and read again";
        ++lived;
    }
    EXPECT_GT(lived, 0);
}

}  // namespace
