// A store that holds what the game never writes is kept aside as it was read before anything of it is lost.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "framework/store/LocalStoreManage.h"
#include "life/records/GiftParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/SXParameter.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/ItemData.h"
#include "life/state/SlotTable.h"
#include "life/state/UserData.h"
#include "runtime/core/Console.h"
#include "runtime/core/Environment.h"
#include "runtime/core/RunScope.h"
#include "runtime/io/Files.h"
#include "runtime/store/LocalStores.h"
#include "runtime/value/Cbor.h"
#include "runtime/value/CborWriter.h"
#include "tests/support/Scratch.h"

namespace life {
namespace {

using runtime::Bytes;
using runtime::CborWriter;

// The bytes are copied out because the writer that holds them ends with the function.
Bytes encoded(const runtime::Storable& record) {
    CborWriter writer;
    record.encode(writer);
    return {writer.bytes().begin(), writer.bytes().end()};
}

/// A life with a record of each kind in it, as the game writes it.
Bytes life(const std::string& name, int months) {
    // The cases below damage the keys of these parts, so each kind of record has to be present.
    // The diary entry's two numbers are not zero, which lets a lost field be told from a kept one.
    GameData life;
    life.name = name;
    life.buildName = true;
    life.months = months;
    life.sxList[26] = std::make_shared<SXParameter>(26);
    const auto friendOf = std::make_shared<FriendParameter>(4);
    friendOf->giftList.push_back(std::make_shared<GiftParameter>(1));
    life.roleList.push_back(friendOf);
    const auto entry = std::make_shared<MessageParameter>();
    entry->eventID = 7;
    entry->riJiType = 19;
    life.allRiJiList.append(entry);
    life.userWrokList.push_back(std::make_shared<WrokParameter>(60));
    life.buyItemList["s60"] = std::make_shared<ItemData>();
    life.wrokListID[60] = 2;
    return encoded(life);
}

/// A life as the game writes it, with one of its keys spelt otherwise.
Bytes lifeWithKey(std::string_view key, std::string_view spelt) {
    // The new spelling must have as many bytes as the key, because it is written over the old one
    // and the length in front stays as it was. The store then still parses as CBOR and only the
    // name of the key is wrong.
    Bytes bytes = life("乙", 2);
    // A short CBOR text begins with a byte of 0x60 plus its length, which holds for up to 23
    // bytes. With that byte in the search, "60" is found as 0x62 and two digits and does not match
    // inside "s60", which begins with 0x63.
    const std::string was = std::string(1, static_cast<char>(0x60 + key.size())) + std::string(key);
    const auto at = std::search(bytes.begin(), bytes.end(), was.begin(), was.end());
    // Without this a case whose key had gone from the format would test an undamaged store.
    if (at == bytes.end()) throw std::logic_error("no key " + std::string(key));
    std::copy(spelt.begin(), spelt.end(), at + 1);
    return bytes;
}

/// A life as the game writes it but without one of its keys, or of the keys of its first person.
Bytes lifeWithout(std::string_view key, bool ofPerson = false) {
    runtime::Value::Map fields = runtime::parseCbor(life("乙", 2)).value().map();
    // The list and the map are copies, so the changed person has to be put back into the list and
    // the list into the life before encoding.
    runtime::Value::List people = fields.at("roleList").list();
    runtime::Value::Map without = ofPerson ? people.at(0).map() : fields;
    without.erase(without.find(key));
    if (!ofPerson) return runtime::toCbor(without);
    people[0] = without;
    fields["roleList"] = people;
    return runtime::toCbor(fields);
}

// A store file put together by hand. The slots are a list of pairs and not a map, so that a key
// can stand twice and the order is kept, and both outer keys can be replaced by a wrong spelling.
struct Store {
    std::vector<std::pair<std::string, Bytes>> slots;
    std::string tableKey = framework::LocalStoreManage::ALL_DATA;
    std::string installKey = UserData::USER_DATA;

    Bytes bytes() const {
        UserData install;
        install.roleID = 1;
        // Not zero, so that a record that was not loaded shows as 0.
        install.cash = 7;
        install.userPrivacy = true;
        CborWriter writer;
        writer.beginMap(2);
        writer.text(tableKey);
        writer.beginMap(slots.size());
        for (const auto& [key, life] : slots) {
            writer.text(key);
            // The life goes in as bytes that are already encoded, so its damage reaches the file
            // unchanged.
            writer.raw(life);
        }
        writer.text(installKey);
        writer.raw(encoded(install));
        return {writer.bytes().begin(), writer.bytes().end()};
    }
};

/// What a start of the game found.
struct Start {
    std::vector<std::string> notices;
    std::map<int, std::string> names;
    int cash = 0;
};

class StoreKeys : public testing::Test {
protected:
    std::string storeFile() const { return folder / "ZUNFA_V21.save"; }
    // Numbers begin at 1, and a second copy kept aside would be number 2.
    std::string aside(int number) const { return storeFile() + ".damaged-" + runtime::toText(number); }

    // Plays one start of the game on the store in the folder. The scope ends with the call, so a
    // second call has only the file to go by.
    Start start() const {
        const runtime::RunScope run;
        runtime::Environment::instance().dataFolder = folder.path();
        // Any line on the error console fails the test, since damage is to be told to the player
        // by a notice and not as an error.
        const runtime::Connection errors = runtime::Console::instance().failed.connect(
            [](const std::string& line) { ADD_FAILURE() << "console error: " << line; });
        Start found;
        // Has to be connected before the store is opened, because the notices come while it is
        // read.
        const runtime::Connection told = runtime::LocalStores::instance().notice.connect(
            [&found](const std::string& text) { found.notices.push_back(text); });
        SlotTable::openStore();
        for (int slot = 1; slot <= SlotTable::kSlots; ++slot) {
            // An empty slot has no preview and gets no entry, whereas a life that lost its name is
            // listed with an empty one.
            if (const auto summary = GameData::allUserLocalData().preview(slot)) found.names[slot] = summary->name;
        }
        found.cash = userData().cash;
        return found;
    }

    /// The slots of the store file, still encoded.
    std::map<std::string, Bytes> savedSlots() const {
        const Bytes file = runtime::readFile(storeFile()).value();
        // Splits only the two outer maps and leaves the lives encoded, so they can be compared
        // byte for byte.
        const auto table = runtime::splitCborMap(file).value().at(framework::LocalStoreManage::ALL_DATA);
        const auto entries = runtime::splitCborMap(table).value();
        std::map<std::string, Bytes> slots;
        for (const auto& [key, bytes] : entries) slots[key] = {bytes.begin(), bytes.end()};
        return slots;
    }

    support::ScratchFolder folder;
};

TEST_F(StoreKeys, WhatTheGameWritesLoadsWithNoNoticeAndKeepsItsBytes) {
    // A slot emptied by a new game is null, and a store written just before a kill may lack the install's record.
    const Store sound{{{"1", life("甲", 30)}, {"2", Bytes{CborWriter::kNull}}, {"3", life("丙", 4)}}};
    // Both rounds use the same file. The second writes it anew with the slot table alone.
    for (const bool withInstall : {true, false}) {
        Bytes bytes = sound.bytes();
        if (!withInstall) {
            CborWriter writer;
            writer.beginMap(1);
            writer.text(framework::LocalStoreManage::ALL_DATA);
            // The table is carried over as raw bytes, so the slots are the same in both rounds.
            writer.raw(runtime::splitCborMap(bytes)->at(framework::LocalStoreManage::ALL_DATA));
            bytes.assign(writer.bytes().begin(), writer.bytes().end());
        }
        ASSERT_TRUE(runtime::writeFile(storeFile(), bytes));
        const Start found = start();
        EXPECT_TRUE(found.notices.empty()) << withInstall;
        EXPECT_EQ(found.names, (std::map<int, std::string>{{1, "甲"}, {3, "丙"}}));
        EXPECT_FALSE(std::filesystem::exists(aside(1)));
        // The start has saved the store again or left it alone, and in either case the sound lives
        // must not differ by a byte.
        EXPECT_EQ(savedSlots().at("1"), sound.slots[0].second);
        EXPECT_EQ(savedSlots().at("3"), sound.slots[2].second);
    }
}

TEST_F(StoreKeys, AStoreWithWhatTheGameNeverWritesIsKeptAsideAndToldOnce) {
    // Two sound lives that stand around the damage in most cases. They are compared by their bytes
    // further down to find the slots that must not change.
    const Bytes first = life("甲", 30);
    const Bytes third = life("丙", 4);
    struct Case {
        const char* what;
        Store store;
        std::map<int, std::string> names;
        // Stays 7 unless the install's own record is lost, which leaves 0.
        int cash = 7;
    };
    // The names show how far each kind of damage reaches. Of a key that stands twice the later
    // life counts, a wrong key for the whole table loses all slots, and slot 0 is passed over.
    // Damage inside a life costs only the field concerned, so the life still opens, and a byte
    // that is not UTF-8 becomes the replacement character.
    const std::vector<Case> cases{
        {"a slot key twice", {{{"3", first}, {"2", life("乙", 2)}, {"3", third}}}, {{2, "乙"}, {3, "丙"}}},
        {"the slot table's key spelt otherwise", {{{"1", first}}, "allDatb"}, {}},
        {"a slot key that is no slot", {{{"1", first}, {"0", life("乙", 2)}, {"3", third}}}, {{1, "甲"}, {3, "丙"}}},
        {"the install's key spelt otherwise",
         {{{"1", first}, {"3", third}}, "allData", "USER_DATB"},
         {{1, "甲"}, {3, "丙"}},
         0},
        {"a life's key spelt otherwise",
         {{{"1", first}, {"2", lifeWithKey("name", "nbme")}, {"3", third}}},
         {{1, "甲"}, {2, ""}, {3, "丙"}}},
        {"a life without one of its keys",
         {{{"1", first}, {"2", lifeWithout("roleOverState")}, {"3", third}}},
         {{1, "甲"}, {2, "乙"}, {3, "丙"}}},
        {"a diary entry's key spelt otherwise",
         {{{"1", first}, {"2", lifeWithKey("riJiType", "riJiTxpe")}, {"3", third}}},
         {{1, "甲"}, {2, "乙"}, {3, "丙"}}},
        {"an attribute's key spelt otherwise",
         {{{"1", first}, {"2", lifeWithKey("value3", "valux3")}, {"3", third}}},
         {{1, "甲"}, {2, "乙"}, {3, "丙"}}},
        {"a gift's key spelt otherwise",
         {{{"1", first}, {"2", lifeWithKey("roleKeyID", "roleKeyIE")}, {"3", third}}},
         {{1, "甲"}, {2, "乙"}, {3, "丙"}}},
        {"an attribute's id spelt otherwise",
         {{{"1", first}, {"2", lifeWithKey("s26", "s2&")}, {"3", third}}},
         {{1, "甲"}, {2, "乙"}, {3, "丙"}}},
        {"an activity's id in a count spelt otherwise",
         {{{"1", first}, {"2", lifeWithKey("60", "6o")}, {"3", third}}},
         {{1, "甲"}, {2, "乙"}, {3, "丙"}}},
        {"a person without one of her keys",
         {{{"1", first}, {"2", lifeWithout("gx100", true)}, {"3", third}}},
         {{1, "甲"}, {2, "乙"}, {3, "丙"}}},
        {"a text that is not UTF-8",
         {{{"1", first}, {"2", life("乙\xF7", 2)}, {"3", third}}},
         {{1, "甲"}, {2, "乙\uFFFD"}, {3, "丙"}}},
    };
    for (const auto& [what, store, names, cash] : cases) {
        // An empty folder for every case makes the first copy kept aside number 1 again.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        const Bytes bytes = store.bytes();
        ASSERT_TRUE(runtime::writeFile(storeFile(), bytes));

        const Start found = start();
        // The copy must equal the file as it stood before the start, damage included.
        EXPECT_EQ(runtime::readFile(aside(1)), bytes) << what;
        EXPECT_EQ(found.notices.size(), 1U) << what;
        EXPECT_TRUE(!found.notices.empty() && found.notices[0].ends_with("\n" + aside(1))) << what;
        EXPECT_EQ(found.names, names) << what;
        EXPECT_EQ(found.cash, cash) << what;
        // The slots that were whole keep their bytes.
        std::map<std::string, Bytes> last;
        // A later pair with the same key replaces the earlier one, as it does in the game, so slot
        // 3 of the first case is expected to hold the third life.
        for (const auto& [key, life] : store.slots) last[key] = life;
        const auto saved = savedSlots();
        for (const auto& [key, life] : last) {
            // Leaves out damaged lives, which are written anew, and sound ones that could not be
            // reached, such as slot 1 under the misspelt table key.
            if ((life == first || life == third) && names.contains(std::stoi(key))) {
                EXPECT_EQ(saved.at(key), life) << what << ", slot " << key;
            }
        }

        // The first start has to leave a store that the game accepts. A second one therefore gives
        // no notice, finds the same names and keeps no further copy aside.
        const Start again = start();
        EXPECT_TRUE(again.notices.empty()) << what << ": " << again.notices.size();
        EXPECT_EQ(again.names, names) << what;
        EXPECT_FALSE(std::filesystem::exists(aside(2))) << what;
    }
}

TEST_F(StoreKeys, ARecordWithAKeyThatTheGameNeverWritesIsWrittenWithoutItAndKeepsTheRest) {
    // The life in slot 2 has a diary entry whose riJiType key is misspelt by one letter.
    const Store damaged{{{"1", life("甲", 30)}, {"2", lifeWithKey("riJiType", "riJiTxpe")}}};
    ASSERT_TRUE(runtime::writeFile(storeFile(), damaged.bytes()));
    // The start also rewrites the damaged slot, which the lines below read back from the file.
    EXPECT_EQ(start().notices.size(), 1U);

    const runtime::Value entry = runtime::parseCbor(savedSlots().at("2")).value()["allRiJiList"].at(0);
    EXPECT_FALSE(entry.contains("riJiTxpe"));
    // The 19 stood under the misspelt key and is lost, so the field has its default, while the
    // entry's eventID of 7 is kept.
    EXPECT_EQ(entry["riJiType"], 0);
    EXPECT_EQ(entry["eventID"], 7);
    // The lost value can still be found in the copy kept aside.
    EXPECT_EQ(runtime::readFile(aside(1)), damaged.bytes());
}

}  // namespace
}  // namespace life
