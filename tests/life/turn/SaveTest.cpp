/*
 * Checks that a life survives saving and loading unchanged, and that damaged or foreign data
 * cannot spoil the game or the other slots. The fixture fills a life with a job, home, investment,
 * child and diary, plays months through the same actions as the buttons, and compares what the
 * store then holds. Reloading takes a fixed order: replace the slot table, open a slot, then enter
 * the play scene. Tests that compare two runs seed the random generator first, so that only the
 * state can make them differ.
 */
#include "framework/data/FieldTable.h"
#include "framework/store/LocalStoreManage.h"
#include "life/actions/StatusActions.h"
#include "life/managers/DataManage.h"
#include "life/managers/GameManage.h"
#include "life/records/GiftParameter.h"
#include "life/records/MenuParameter.h"
#include "life/records/MessageParameter.h"
#include "runtime/value/Cbor.h"
#include "runtime/value/Json.h"
#include "tests/life/turn/TurnTest.h"

namespace life {
namespace {

using runtime::Value;

class Saves : public support::TurnTest {
protected:
    static constexpr int kInvestment = 88;

    Saves() {
        workbook.addFriend(1, "小满", RoleSex::Male, 27);
        activity(kInvestment, ActivityType::Investment, "民宿", {{ActivityCol::Costs, "11-0*10-100"}});
        event(1, EventType::Monthly, EventForm::Result, 4,
              {{EventCol::Chance, 50},
               {EventCol::Awards, "8-40*7-5"},
               {EventCol::Body, "春游"},
               {EventCol::Diary, "真好"}});
        workbook.set(Sheet::Menus, 1, {{MenuCol::Type, MenuType::Activities}, {MenuCol::Activities, "60,70"}});
    }

    static SlotTable& slots() { return GameData::allUserLocalData(); }
    /// What a flush writes under the slot table's key.
    static Value stored() { return framework::LocalStoreManage::load(framework::LocalStoreManage::ALL_DATA); }

    /// Gives every list of the life something to hold.
    void furnish() {
        settleAndTake(kClerk);
        set(Attr::Money, 5'000'000'000);
        start(kHouse);
        dialog()->onOK2();
        perform(kInvestment);
        roleManage().addRole(1)->addGiftData(GiftParameter::getData(1));
        roleManage().addOneChild();
        WrokManage::instance().onRowTapped(MenuParameter::getData(1));
        player().myGData.hitList[Hint::StaminaLeft] = GData::kReminderOff;
        clearScreen();
    }
    void live(int months) {
        while (months-- > 0) {
            StatusActions::onNextOK();
            // Declining one dialog can bring up further boxes, so they are cleared after each
            // answer until no dialog is left. Moving on by onNextOK also skips the reminders that
            // onNext would show.
            for (closeBoxes(); game.layer().top<YesNoDialog>(); closeBoxes()) dialog()->onNO();
        }
    }
    static Texts diary() {
        Texts lines;
        for (const auto& entry : player().allRiJiList) lines.push_back(entry->getTimeInfoString());
        return lines;
    }
};

TEST_F(Saves, ALifeReloadedInItsFortiesIsTheSameAndGoesOnTheSame) {
    runtime::Random::instance().seed(5);
    furnish();
    // 26 years from age 18 lead to 44. The check that the life is not over matters, since a dead
    // player's months no longer advance and the comparison would prove nothing.
    live(26 * 12);
    ASSERT_EQ(std::pair(player().year, player().roleOverState), std::pair(44, 0));
    const Value table = stored();
    const Texts linesBefore = diary();
    ASSERT_GT(linesBefore.size(), 300u);
    const auto twoMoreYears = [this] {
        // The same seed is set before both runs, so a difference in the results can only come from
        // something the reload lost or changed.
        runtime::Random::instance().seed(8);
        live(24);
        return stored();
    };
    const Value later = twoMoreYears();

    ASSERT_TRUE(slots().replace(table));
    slots().open(1);
    game.enterPlayScene();
    EXPECT_TRUE(stored() == table);
    EXPECT_EQ(diary(), linesBefore);
    // The sum is above what 32 bits can hold, so a narrowing anywhere on the way through the store
    // would show here.
    EXPECT_GT(slots().preview(1)->allGold, 5'000'000'000);
    EXPECT_TRUE(twoMoreYears() == later);
}

TEST_F(Saves, ALivedLifeHasTheKeysOfItsFormAtEveryDepth) {
    runtime::Random::instance().seed(7);
    furnish();
    live(3 * 12);
    const Value life = stored()["1"];
    for (const char* list : {"roleList", "userWrokList", "tzList", "allRiJiList", "buyItemList", "sxList"}) {
        // An empty list would fit the form without a single entry being checked, so these must
        // hold something first.
        ASSERT_GT(life[list].size(), 0U) << list;
    }
    const runtime::KeyForm* const form = framework::FieldCodec<GameData>::form();
    EXPECT_TRUE(runtime::fitsForm(runtime::toCbor(life), *form));
    EXPECT_TRUE(runtime::mendedToForm(life, form) == life);
}

TEST_F(Saves, ALifeIsSavedUnderTheNamesOfTheFormat) {
    furnish();
    live(1);
    const Value life = stored()["1"];
    // A field added to or dropped from the saved life changes this count.
    EXPECT_EQ(life.size(), 136u);
    EXPECT_EQ(life["sxList"]["s3"]["value1"], Value(18));
    // A bought item is kept under two keys, a record under "s60" and a plain number under "60",
    // and both belong to the format.
    EXPECT_EQ(life["buyItemList"]["s60"]["price"], Value(600));
    EXPECT_EQ(life["buyItemList"]["60"], Value(0));
    EXPECT_EQ(life["myGData"]["hitList"]["1"], Value(2));
    EXPECT_EQ(life["allRiJiList"].at(0)["months"], Value(2));
    EXPECT_EQ(life["goldMax"], Value(9999999));
    EXPECT_EQ(life["keyID"].toInt(), player().keyID);
}

TEST_F(Saves, EachSlotKeepsItsOwnLife) {
    player().name = "甲";
    live(3);
    game.play(2);
    live(1);
    EXPECT_EQ(stored()["1"]["months"], Value(4));
    EXPECT_EQ(stored()["2"]["months"], Value(2));
    EXPECT_EQ(slots().preview(1)->name, "甲");
    EXPECT_FALSE(slots().preview(3));

    // A new game wipes the slot in play, here 2, and returns home. The life in slot 1 stays, so
    // the table does not count as unused.
    GameManage::instance().onNewGame();
    dialog()->onOK();
    EXPECT_FALSE(game.isInPlay());
    EXPECT_EQ(userData().roleID, 0);
    EXPECT_FALSE(slots().holdsLife(2));
    EXPECT_FALSE(slots().isNoUser());
}

TEST_F(Saves, AWipedDiaryIsSavedWiped) {
    settleAndTake(kClerk);
    live(2);
    player().allRiJiList.clear();
    live(1);
    EXPECT_EQ(stored()["1"]["allRiJiList"].size(), player().allRiJiList.size());
    // Two months lead to month 3 and the next to month 4, so a first entry from month 4 proves
    // that no older line survived in the store.
    EXPECT_EQ(stored()["1"]["allRiJiList"].at(0)["months"], Value(4));
}

TEST_F(Saves, OnlyATableOfSlotsIsImported) {
    const Value before = stored();
    // In turn: a list, a number, a slot that is no object, a key that is no slot, and a slot
    // number out of range. Refusal must leave the stored table as it was.
    for (const char* json : {"[]", "3", R"({"1": 5})", R"({"name": {}})", R"({"5": {}})"}) {
        EXPECT_FALSE(slots().replace(*runtime::parseJson(json))) << json;
    }
    EXPECT_TRUE(stored() == before);
}

TEST_F(Saves, NumbersThatNoLifeCanReachStartAfresh) {
    ASSERT_TRUE(slots().replace(*runtime::parseJson(R"({"1": {"months": 2147483647, "lgMaryGZ": 9e18, "winID": 7,
        "sxList": {"s10": {"value1": -1e9}, "s3": {"value1": 3e9}, "s8": {"value1": 42}}}})")));
    slots().open(1);
    // Mending goes field by field: the impossible month count and salary fall back to 1 and 0,
    // while the plausible 7 beside them is kept, like the health of 42 below.
    EXPECT_EQ(std::tuple(player().months, player().lgMaryGZ, player().winID), std::tuple(1, 0, 7));
    EXPECT_GE(money(), 0);
    EXPECT_EQ(player().getSXValue(Attr::Age), 18);
    EXPECT_EQ(player().getSXValue(Attr::Health), 42);
}

TEST_F(Saves, ASlotWithAnyFieldOfTheWrongFormPlaysOnAndSparesTheOthers) {
    furnish();
    live(2);
    const Value sound = stored()["1"];
    const Value wrongForms = *runtime::parseJson(R"([null, "x", -7, [null, 3, "x", {"id": 99999, "sheetsID": 77}],
        {"s3": null, "s10": {"id": -1, "value1": "x"}, "60": [], "id": 99999, "sxList": 4, "giftList": [null]}])");

    for (const Value& wrong : wrongForms.list()) {
        // Eight lives, each with an eighth of the fields spoilt.
        for (int share = 0; share < 8; ++share) {
            Value spoilt = sound;
            int index = 0;
            for (const auto& [name, field] : sound.map()) {
                // Share 0 spoils fields 0, 8, 16 and so on, share 1 the fields 1, 9, 17. Over
                // eight rounds each field is hit once while the rest of the life stays intact.
                if (index++ % 8 == share) spoilt.set(name, wrong);
            }
            ASSERT_TRUE(slots().replace(Value::Map{{"1", sound}, {"2", spoilt}}));
            game.play(2);
            live(2);
            for (const auto open : {StatusActions::onGold, StatusActions::onFriend, StatusActions::onMore}) open();
            // The results are not compared; building the texts from mended data only has to work.
            DataManage::instance().getRoleOverString();
            diary();
            // Playing slot 2 writes the whole table again, so this shows that slot 1 came through
            // both the import and the saves untouched.
            ASSERT_TRUE(stored()["1"] == sound) << wrong;
            EXPECT_TRUE(player().month >= 1 && player().month <= 12) << wrong;
            EXPECT_TRUE(money() >= 0) << wrong;
        }
    }
}

}  // namespace
}  // namespace life
