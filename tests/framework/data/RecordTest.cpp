/*
 * Checks the path of game data between records, JSON values and the files on disk, and the reading
 * of workbooks and the asset configuration. A record lists its fields once in savedFields, and
 * both loadData and clone work from that list. Stores may hold a live record, which is turned into
 * a value when it is saved or loaded, so later changes to it show. Damaged or ill-formed input
 * must leave usable objects behind, and where a file cannot be read, an error as well.
 */
#include "framework/data/FieldTable.h"
#include "framework/data/GameDataCore.h"
#include "framework/data/XLSData.h"
#include "framework/data/XMLConfig.h"
#include "framework/store/LocalStoreManage.h"
#include "runtime/core/Scheduler.h"
#include "runtime/store/LocalStore.h"
#include "runtime/value/Json.h"
#include "tests/support/FolderTest.h"

namespace framework {
namespace {

using runtime::Value;

Value json(std::string_view text) { return runtime::parseJson(text).value(); }

// A minimal record. Its money starts at 7 so that an item left at its defaults can be told from
// one that was loaded.
struct Item : GameDataCore {
    void savedFields(FieldTable& field) override {
        GameDataCore::savedFields(field);
        field("money", money);
    }

    std::int64_t money = 7;
};

// Has one field of each kind that the table handles. Each level calls the one below first, since a
// field that is not listed is neither saved nor loaded.
struct Life : Item {
    void savedFields(FieldTable& field) override {
        Item::savedFields(field);
        field("name", name);
        field("title", title);
        field("rate", rate);
        field("alive", alive);
        field("ids", ids);
        field("counts", counts);
        field("log", log);
        field("items", items);
        field("byKey", byKey);
        // Written by clone but passed over by loadData, so a loaded life has no partner until
        // someone sets it.
        field.saveOnly("partner", partner);
    }

    std::string name;
    std::optional<std::string> title;
    double rate = 0;
    bool alive = true;
    std::vector<int> ids{1};
    std::map<int, int> counts;
    std::shared_ptr<Item> log = std::make_shared<Item>();
    std::vector<std::shared_ptr<Item>> items;
    std::map<std::string, std::shared_ptr<Item>> byKey;
    std::shared_ptr<Item> partner;
};

using RecordTest = support::FolderTest;

TEST_F(RecordTest, EveryKindOfFieldComesBackAsItWasSaved) {
    // The amount of money is 2^53 + 1, the first whole number that a double cannot hold, so a
    // detour through floating point would show. The null entries must keep their places in the
    // list and the map.
    const Value saved = json(R"({"id": 3, "money": 9007199254740993, "name": "栀", "title": "", "rate": 0.5,
        "alive": false, "ids": [4, 5], "counts": {"-1": 2, "10001": 1}, "log": {"id": 1, "money": 2},
        "items": [{"id": 1, "money": 1}, null, {"id": 2, "money": 2}], "byKey": {"s1": {"id": 1, "money": 0}, "s2": null},
        "partner": null})");
    Life life;
    life.loadData(saved);
    EXPECT_EQ(life.clone(), saved);
    EXPECT_EQ(life.money, 9007199254740993);
    EXPECT_EQ(life.counts.at(10001), 1);

    life.partner = life.items[0];
    Life copy;
    copy.loadData(life.clone());
    EXPECT_EQ(life.clone()["partner"]["id"], 1);
    EXPECT_FALSE(copy.partner);
    // Loading builds new items. Sharing them would let a change to the copy reach the original.
    EXPECT_NE(copy.items[0], life.items[0]);
}

TEST_F(RecordTest, ASaveOfTheWrongFormLoadsWhatFits) {
    Life life;
    const auto log = life.log;
    // The same item stands under both keys, to show that a key absent from the save is kept while
    // one that holds 0 is emptied.
    life.byKey["kept"] = life.byKey["emptied"] = log;
    life.items = {log};
    life.loadData(json(R"({"unknown": 1, "id": "12", "money": "abc", "name": 5, "alive": "", "ids": {"a": 1},
        "counts": [null, 4], "log": null, "items": 3, "byKey": {"emptied": 0, "odd": "text"}})"));
    // Values are converted where possible: "12" becomes 12, "abc" becomes 0 and 5 becomes "5". A
    // list read into a map takes the positions as keys and skips null, so [null, 4] gives 1: 4.
    // The text under "odd" becomes an item with default values.
    EXPECT_EQ(life.clone(), json(R"({"id": 12, "money": 0, "name": "5", "title": null, "rate": 0, "alive": false,
        "ids": [1], "counts": {"1": 4}, "log": {"id": 0, "money": 7}, "items": [], "partner": null,
        "byKey": {"kept": {"id": 0, "money": 7}, "emptied": null, "odd": {"id": 0, "money": 7}}})"));
    // A null does not replace the log object, so pointers to it that are held elsewhere stay good.
    EXPECT_EQ(life.log, log);

    std::vector<std::vector<std::shared_ptr<Item>>> grid;
    loadTwoArrayClassData(grid, json(R"([[null, {"money": 1}], []])"));
    ASSERT_EQ(grid.size(), 2U);
    // Unlike in a plain list, null in a grid becomes a default item: 7 + 1 = 8.
    EXPECT_EQ(grid[0].at(0)->money + grid[0].at(1)->money, 8);

    ParameterBody body;
    EXPECT_FALSE(body.parser(json(R"({"a": 1, "id": 2})")));
    EXPECT_TRUE(body.parser(json(R"({"id": 4})")));
    EXPECT_EQ(body.id, 4);
}

TEST(LocalStoreManage, ALiveRecordAndFrozenSlotsOutliveARelaunch) {
    const support::ScratchFolder folder;
    // Stands for one run of the game. The folder is the only thing handed from one call to the
    // next, so what a later launch reads must have come from disk.
    const auto launch = [&](const std::function<void()>& play) {
        const runtime::RunScope run;
        runtime::Environment::instance().dataFolder = folder.path();
        LocalStoreManage::instance().init("ZUNFA_V2");
        play();
    };
    const auto playSlot = [](const char* slot, const char* name) {
        const auto table = std::make_shared<runtime::StorableMap>(LocalStoreManage::loadEntries("allData"));
        const auto life = std::make_shared<Life>();
        table->entries[slot] = life;
        LocalStoreManage::save(table, "allData");
        // The name is set after the table was saved. It reaches the disk only because the table
        // holds the record itself, which saveData then writes again.
        life->name = name;
        life->saveData();
    };
    launch([&] {
        // Neither entry is a record, yet both must survive the two launches that add slots beside
        // them.
        LocalStoreManage::save(Value::Map{{"1", "of the wrong form"}, {"4", nullptr}}, "allData");
        playSlot("2", "甲");
    });
    launch([&] { playSlot("3", "乙"); });
    launch([&] {
        const Value slots = LocalStoreManage::load("allData");
        EXPECT_EQ(slots["1"], "of the wrong form");
        EXPECT_EQ(slots["2"]["name"], "甲");
        EXPECT_EQ(slots["3"]["name"], "乙");
        EXPECT_FALSE(LocalStoreManage::loadEntries("allData").entries.at("4"));
        LocalStoreManage::clear();
    });
    launch([&] { EXPECT_TRUE(LocalStoreManage::load("allData").isNull()); });
    EXPECT_FALSE(folder.read("ZUNFA_V21.save").empty());
}

TEST_F(RecordTest, TheDefaultKeyIsSavedRemovedAndShared) {
    LocalStoreManage::instance().init();
    LocalStoreManage::save(Value::Map{{"id", 9}, {"padding", std::string(2100, 'x')}});
    EXPECT_EQ(LocalStoreManage::instance().getSizeString(), "存档大小:2");
    Item item;
    item.loadSaveData();
    EXPECT_EQ(item.id, 9);

    LocalStoreManage::remove();
    EXPECT_TRUE(LocalStoreManage::load().isNull());
    // Removing empties the entry but leaves its key in the store.
    EXPECT_TRUE(LocalStoreManage::getLocalStore("duradav1")->contains("demo"));
    LocalStoreManage::shareData()->set("a", 1);
    LocalStoreManage::shareData()->set("b", 2);
    EXPECT_EQ(LocalStoreManage::load(), json(R"({"a": 1, "b": 2})"));

    const auto live = std::make_shared<Item>();
    LocalStoreManage::instance().setData(live);
    EXPECT_EQ((*LocalStoreManage::shareData())["money"], 7);
    // No save follows, since the store reads the live record anew at each load.
    live->money = 8;
    EXPECT_EQ(LocalStoreManage::load()["money"], 8);
}

TEST_F(RecordTest, TheWorkbookReadsEmptyOutsideItsCellsAndNamesItselfWhenDamaged) {
    XLSData data;
    // Written out and read back, so the cells have passed through the real file format. Text such
    // as "1.0" must not turn into a number on the way.
    data.loadByteArray(XLSData({runtime::Sheet("a", {{"1.0"}, {3, "3.7"}}), runtime::Sheet("b")}).onSaveXLS());
    EXPECT_EQ(data.toArray(), json(R"([[["1.0"], [3, "3.7"]], []])"));
    EXPECT_EQ(data.getSheets().getCell(1, 1).number(), 3.7);
    EXPECT_EQ(data.getSheets().getCell(1, 0).text(), "3");
    // The first row has one cell, and the second column reads as empty there. A sheet or row out
    // of range is read in the same way instead of failing.
    EXPECT_EQ(data.getSheets().getCell(0, 1).value(), "");
    EXPECT_EQ(data.getSheets(16).getCell(-1, 0).number(), 0);

    const auto& errors = expectErrors();
    data.loadByteArray(runtime::asBytes("rubbish"));
    EXPECT_NE(errors.at(0).find("workbook.xls"), std::string::npos);
    // A failed load also drops the sheets from before, so old cells are not mistaken for the new
    // file.
    EXPECT_EQ(data.getSheets().rows(), 0);
}

TEST_F(RecordTest, TheAssetConfigurationLoadsOrStallsWithAnError) {
    folder.write("assets/good.xml", R"(<?xml version="1.0"?><any><main path="m"/><service path="s"/>
        <assets><img1><item name="图" path="assets/a.png"/><item ver="2"/></img1></assets></any>)");
    folder.write("assets/bad.xml", "<root>");
    const auto& errors = expectErrors();
    std::string done;
    // A bare name is looked up in the assets folder. The callback runs only on success, so a start
    // that waits for it stands still after an error.
    const LoaderXMLConfig good("good.xml", [&] { done += "good"; });
    const LoaderXMLConfig bad("./assets/bad.xml", [&] { done += "bad"; });
    const LoaderXMLConfig missing("missing.xml", [&] { done += "missing"; });
    runtime::Scheduler::instance().step();

    EXPECT_EQ(done, "good");
    EXPECT_EQ(errors.size(), 2U);
    EXPECT_EQ(XMLConfig::instance().mainPathURL, "m");
    const auto items = XMLConfig::instance().assest.child("img1").childrenNamed("item");
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(XMLItem(items[0]).clone(),
              json(R"({"id": 0, "name": "图", "path": "assets/a.png", "ver": "", "chinese": "", "preload": ""})"));
}

}  // namespace
}  // namespace framework
