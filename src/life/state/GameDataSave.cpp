// The saved form of a life; docs/save-format.md describes it.

#include <algorithm>

#include "framework/data/FieldTable.h"
#include "life/records/Attr.h"
#include "life/records/LegacyRecords.h"
#include "life/records/MessageParameter.h"
#include "life/records/SXParameter.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/ItemData.h"

template <>
struct framework::FieldCodec<life::Diary> {
    static void write(runtime::CborWriter& writer, const life::Diary& diary) { diary.encode(writer); }
    // Reports success whatever was saved, because load skips items that are not maps and a damaged
    // diary just comes out shorter.
    static bool read(life::Diary& diary, const runtime::Value& saved) {
        diary.load(saved);
        return true;
    }
    // An entry has the same keys as a message, so the form of the list is built from the message's
    // form, once.
    static const runtime::KeyForm* form() {
        static const runtime::KeyForm* const list =
            runtime::KeyForm::ofEntries(FieldCodec<life::MessageParameter>::form());
        return list;
    }
};

template <>
struct framework::FieldCodec<life::DatedItems> {
    using Base = FieldCodec<std::map<std::string, std::shared_ptr<life::ItemData>>>;
    // Written by hand because the bare ids have no record: they go out as the integer 0, and the
    // "s" keys as full items.
    static void write(runtime::CborWriter& writer, const life::DatedItems& items) {
        writer.beginMap(items.size());
        for (const auto& [key, item] : items) {
            writer.text(key);
            if (item) {
                FieldCodec<life::ItemData>::write(writer, *item);
            } else {
                writer.integer(0);
            }
        }
    }
    static bool read(life::DatedItems& items, const runtime::Value& saved) { return Base::read(items, saved); }
    /// Under "s" and the activity's id, and the bare id.
    static const runtime::KeyForm* form() {
        // Takes one leading "s" off before the digits are checked, so "s12" and "12" both count as
        // keys of this map.
        static const runtime::KeyForm* const map = runtime::KeyForm::ofEntries(
            FieldCodec<life::ItemData>::form(),
            [](std::string_view key) { return runtime::isDecimalKey(key.starts_with('s') ? key.substr(1) : key); });
        return map;
    }
};

namespace life {
namespace {

using runtime::Value;

constexpr int kThemes = 3;

/// No life comes near these: the first for an age or an attribute that has a cap, the second for any other.
constexpr double kMostPoints = 1000;
constexpr double kLargestAmount = 1e14;

/// A value that is no number would stay one through every change, one out of all range would overflow, and savings
/// below nothing would swallow the bride price that pays for a wedding.
void restartUnreadableAttributes(FriendParameter& person) {
    for (const auto& [id, attribute] : person.sxList) {
        const double cap = attribute->getValue4();
        // A cap of 100 still allows up to 1000, a cap of 5000 allows 5000, and an attribute
        // without a cap, such as one with value 0 there, allows 1e14 unless it is the age.
        const double largest = cap != 0 || attribute->id == Attr::Age ? std::max(cap, kMostPoints) : kLargestAmount;
        // The negated range test is needed as it stands: every comparison with a NaN is false, so
        // the negation catches it, while testing for below 0 or above the largest would let it
        // through.
        if (!(attribute->value1 >= 0 && attribute->value1 <= largest)) attribute->init();
    }
}

}  // namespace

// Starting values for names that exist only in the save. savedFields lists them after the real
// fields, so a name here must not repeat one of those.
Value::Map GameData::unusedFieldDefaults() {
    Value::Map fields{{"NEW_USER_HELP", "NEW_USER_HELP"},
                      {"sodValue", 100},
                      {"musicValue", 100},
                      {"tlMax", 50},
                      {"goldMax", 9999999},
                      {"life", 10},
                      {"lifeMax", 5},
                      {"levelSpeed", 5},
                      {"hp", 100},
                      {"hpMax", 100},
                      {"sxData", Value::Map()}};
    for (const char* name : {"userPrivacy", "isReady", "checkButton"}) fields[name] = false;
    for (const char* name : {"jobId", "role", "levelIng", "levelMax", "day", "mode", "skinID", "level", "date"}) {
        fields[name] = 1;
    }
    for (const char* name :
         {"playNum", "isUserHelp", "highestScore", "gold2", "tl", "wrokYearExp", "levelGold2", "levelGold3",
          "birthdayTime", "playDate", "dateVer", "combo", "time", "timeMax", "score", "scoreMax", "userNum"}) {
        fields[name] = 0;
    }
    for (const char* name :
         {"starLevel", "unlockMenuID", "levelEffect", "propList", "userUsePropList", "levelSkinIDList", "levelDataList",
          "levelStarList", "learnWrodArray", "riJi", "userEvent", "propNumList", "userListLock", "newPropList"}) {
        fields[name] = Value::List();
    }
    return fields;
}

// The quoted names are the keys in the save. A member can be renamed freely, but a changed key
// would no longer find the value in existing saves. The base class adds the fields of the player
// as a person first.
void GameData::savedFields(framework::FieldTable& field) {
    FriendParameter::savedFields(field);
    field("buildName", buildName);
    field("month", month);
    field("months", months);
    field("year", year);
    field("yearInit", yearInit);
    field("timeFlow", timeFlow);
    field("gameModel", gameModel);
    field("skinType", skinType);
    field("ageTL", ageTL);
    field("createChildNum", createChildNum);

    field("wrokID", wrokID);
    field("wrokIDType", wrokIDType);
    field("joinWrokMonth", joinWrokMonth);
    field("wrokMonths", wrokMonths);
    field("wrokTypeListArrayID", wrokTypeListArrayID);

    field("userWrokList", userWrokList);
    field("wrokKey", wrokKey);
    field("buyItemList", buyItemList);
    field("tzList", tzList);
    field("zuHomeListID", zuHomeListID);
    field("groupID", groupID);
    field("roleList", roleList);
    field("unlockRoleID", unlockRoleID);

    field("eventListOK1", eventListOK1);
    field("wrokListID", wrokListID);
    field("buyItemTypeList", buyItemTypeList);
    field("giftListID", giftListID);
    field("cjListID", cjListID);
    field("myMonthParameter", myMonthParameter);
    field("myYearMonthParameter", myYearMonthParameter);
    field("logMonthParameter", logMonthParameter);
    field("allRiJiList", allRiJiList);
    field("myGData", myGData);

    field("roleOverState", roleOverState);
    field("roleOverString", roleOverString);
    field("allGold", allGold);
    field("lgMaryGZ", lgMaryGZ);
    field("jkArray", jkArray);
    field("sxArr63", sxArr63);
    field("sxArr64", sxArr64);
    field("winID", winID);

    field("gold", gold);
    field("levelGold1", levelGold1);
    field("wrokList", wrokList);
    field("goldList", goldList);
    field("gameList", gameList);
    // Always saved as an empty list and never read back, so there is no member behind it.
    field.saveOnly("friendList", Value(Value::List()));
    // Bound by reference, so that a value read from a save replaces the default and goes out again
    // with the next one.
    for (auto& [name, value] : unusedFields_) field(name, value);
}

// The repairs have to follow the base call, which fills the fields; done earlier, they would be
// overwritten by the loaded values.
void GameData::loadData(const Value& source) {
    FriendParameter::loadData(source);

    // Whatever the file held, the rules may count on this much.
    id = 0;
    sheetsID = 0;
    // A saved month of 0 becomes 1 and 15 becomes 12. The count of months lived is left as loaded.
    month = std::clamp(month, Month::January, Month::December);
    skinType = std::clamp(skinType, 1, kThemes);
    // Any mode other than the two known ones falls back to the ordinary game.
    if (gameModel != GameMode::HighSociety) gameModel = GameMode::Ordinary;
    // Empty entries must go before the loop below, which dereferences every character.
    std::erase(roleList, nullptr);
    std::erase(userWrokList, nullptr);
    std::erase(tzList, nullptr);
    // The player is a FriendParameter herself, so her attributes pass the same check as those of
    // the cast.
    restartUnreadableAttributes(*this);
    for (const auto& character : roleList) restartUnreadableAttributes(*character);
}

}  // namespace life
