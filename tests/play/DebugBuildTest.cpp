/*
 * Exercises the commands that a debug build lays over the game, and checks that an ordinary build
 * shows none of them. Commands are pressed by label, and those that take numbers read them from
 * two input fields filled beforehand. Files and the clipboard go through a recorded desktop, so an
 * export can be fed back in as an import. Many commands open windows, which the tests close before
 * pressing the next one.
 */
#include "framework/debug/TestButton.h"
#include "life/managers/AEventManage.h"
#include "life/managers/RoleManage.h"
#include "life/records/EventParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/Rows.h"
#include "life/state/SlotTable.h"
#include "life/state/SystemData.h"
#include "life/windows/Scenes.h"
#include "life/windows/Skins.h"
#include "life/windows/WindowLayer.h"
#include "runtime/system/SystemServices.h"
#include "runtime/text/TextField.h"
#include "tests/support/PlayTest.h"

namespace {

using namespace life;
using namespace support;
using runtime::toText;
using testing::HasSubstr;
using testing::Not;

class DebugBuild : public PlayTest {
protected:
    void SetUp() override {
        // Has to be set before the life begins, because the game is launched with these options.
        options.debug = true;
        beginLifeAt(25, 3, 50000);
    }

    // Returned by reference, so a file placed here is the one the game's open dialog will receive.
    static runtime::SystemServices::Record& desktop() { return runtime::SystemServices::instance().record; }

    /// Types into the input fields of the third bar, and runs one of its commands.
    void runWith(std::string_view command, int a, int b = 0) const {
        // The field at x 640 takes a and the one at 740 takes b. Both are rewritten on every call,
        // so a number from an earlier command cannot linger.
        for (const auto& [x, number] : {std::pair{640.0, a}, {740.0, b}}) {
            tapAt({x, 750});
            // Moving to the end and deleting up to ten characters empties the field; otherwise the
            // new digits would be added to the old ones.
            key(runtime::Key::LineEnd);
            for (int digit = 0; digit < 10; ++digit) key(runtime::Key::Backspace);
            type(toText(number));
        }
        press(command);
    }

    void import(std::string_view command, runtime::ByteView file) const {
        // The file must be in place before the command is pressed. The bytes are copied, so the
        // view need not outlive this call.
        desktop().fileToOpen = runtime::Bytes(file.begin(), file.end());
        press(command);
    }

    /// The labels of all commands within the parent.
    static void gatherCommands(const runtime::Sprite& parent, std::vector<std::string>& labels) {
        for (const auto& child : parent.children()) {
            if (dynamic_cast<const framework::TestButton*>(child.get())) {
                // Buttons named X are skipped, so the test that presses every command leaves them
                // alone.
                if (child->name() != "X") labels.push_back(child->name());
            } else if (const auto* sprite = dynamic_cast<const runtime::Sprite*>(child.get())) {
                gatherCommands(*sprite, labels);
            }
        }
    }
};

using ShippedBuild = PlayTest;

// The alias is the plain PlayTest, whose options are left as they are.
TEST_F(ShippedBuild, HasNoDebugTools) {
    beginLifeAt(25, 3, 50000);
    EXPECT_EQ(stage().shownArea(), runtime::Stage::kArea);
    // One person of each sort, as a man, a child and a parent each have commands of their own in
    // the debug build.
    for (const Person& person : {know(kMan), child(ChildSex::Son, 1), roleManage().getRoleID(RoleId::Father)}) {
        visit(person);
        EXPECT_FALSE(sees("Menu"));
        dismissUntil();
    }
    press("onHome");
    EXPECT_FALSE(sees("Menu"));
}

TEST_F(DebugBuild, CommandsChangeTheAttributesAndThePanelFollows) {
    struct Case {
        const char* command;
        int attribute;
        double before, after;
    };
    // Each row sets its own starting value, so the attributes do not depend on the order. The row
    // with Age 25 before and after shows that raising all attributes leaves the age alone.
    for (const Case& each : {Case{"加钱", Attr::Money, 5, 10005},
                             {"减钱", Attr::Money, 10005, 5},
                             {"加钱100万", Attr::Money, 5, 1000005},
                             {"钱0", Attr::Money, 5, 0},
                             {"加体力", Attr::Stamina, 0, 50},
                             {"全属性+30", Attr::Talent, 10, 40},
                             {"全属性-30", Attr::Talent, 40, 10},
                             {"全属性+30", Attr::Age, 25, 25},
                             {"父亲关系", Attr::FatherRelation, 20, 30},
                             {"人气", Attr::Popularity, 0, 1000000},
                             {"+金币", Attr::Coupons, 0, 10},
                             {"-金币", Attr::Coupons, 10, 0},
                             {"复活", Attr::Health, 0, 99},
                             {"年龄+10", Attr::Age, 25, 35},
                             {"年龄-", Attr::Age, 25, 24}}) {
        setValue(each.attribute, each.before);
        press(each.command);
        EXPECT_EQ(valueOf(each.attribute), each.after) << each.command;
        // The carriage return ends the number, so an expected 10 is not satisfied by a panel
        // showing 10005.
        EXPECT_TRUE(sees(SXParameter(each.attribute).getName1() + ":" + toText(each.after) + "\r")) << each.command;
        windows().closeAllWindows();
    }
    // Two rows change the age and each runs one month, which takes the date from month 3 to 5.
    EXPECT_EQ(gameData().month, 5) << "a change of age runs a month";

    runWith("设置属性ID", Attr::Health, 500);
    EXPECT_EQ(valueOf(Attr::Health), 500);
    runWith("活动ID", ActivityId::Bar);
    // One press of this command runs the activity ten times.
    EXPECT_EQ(countOf(gameData().myMonthParameter.wrokIDList, ActivityId::Bar), 10);
    EXPECT_TRUE(sees("活动 ID:50"));
    windows().closeAllWindows();
    runWith("运行对话", MessageId::SimpleWedding);
    EXPECT_NE(topWindow(), "");
    dismissUntil();
    press("解锁角色");
    EXPECT_TRUE(sees("角色数量:11"));
    inspect("debug-play");
}

TEST_F(DebugBuild, AnEventCanBeRunAgainAndAnyNumberIsHarmless) {
    setDate(18, 1);
    for (int run = 0; run < 2; ++run) {
        press("初始活动");
        // The command before this clears the event's count, so both rounds start at 0 and the 1
        // that follows belongs to this run.
        ASSERT_EQ(EventParameter(EventId::Entry).getEventNum(), 0);
        runWith("运行事件", EventId::Entry);
        EXPECT_EQ(EventParameter(EventId::Entry).getEventNum(), 1);
        dismissUntil();
    }

    // There is nothing to compare for these numbers; they pass if no command fails and the life
    // can still go on below.
    for (const int id : {0, -5, 99999}) {
        for (const char* command : {"设置属性ID", "活动ID", "运行事件", "运行对话"}) {
            runWith(command, id);
            windows().closeAllWindows();
        }
    }
    passMonths(1);
    // Reading the save back shows that the odd numbers left it usable.
    relaunchAndContinue();
    EXPECT_EQ(gameData().month, 2);
}

TEST_F(DebugBuild, EveryCommandOfThePlaySceneIsWithinReachAndRuns) {
    std::vector<std::string> commands;
    // The labels are collected before any press, since some commands replace the scene that holds
    // the buttons.
    gatherCommands(stage(), commands);
    // Adding or removing a command means changing this count.
    ASSERT_EQ(commands.size(), 49u);
    for (const std::string& command : commands) {
        press(command);
        // This command leaves for the home screen, so play is entered again before the next label
        // is looked for.
        if (command == "初始化") press("onPlay");
        // The browser does not belong to the windows closed below and needs its own button.
        if (command == "全事件") press("关闭");
        if (command == "全日志") press("onExit");
        windows().closeAllWindows();
    }
    // The child and the rate flag are traces that the commands took effect and were not merely
    // pressed.
    EXPECT_EQ(roleManage().getChildNum(), 1);
    EXPECT_EQ(systemData().isRate100, 1);
}

TEST_F(DebugBuild, TheBrowserFiltersEventsByTypeAndOutlivesTheScene) {
    const auto& events = AEventManage::instance().allEventList;
    const auto header = [&](auto listed) { return "总事件:" + toText(events.size()) + " 当前事件:" + toText(listed); };
    press("全事件");
    EXPECT_TRUE(sees(header(events.size())));
    wheel({1400, 400}, -30);
    settle();
    // A tag directly after the colon would mean that the number between them is missing.
    for (const auto& event : events)
        EXPECT_THAT(event->getBInfo3(), Not(HasSubstr("心情:<"))) << "a loss has its number";
    inspect("debug-events");

    press(toText(EventType::Proposal));
    const auto isProposal = [](const auto& event) { return event->getType() == EventType::Proposal; };
    EXPECT_TRUE(sees(header(std::ranges::count_if(events, isProposal))));
    EXPECT_TRUE(sees((*std::ranges::find_if(events, isProposal))->getBInfo1()));
    // Leaves the scene while the browser is open; it must still be there to be closed.
    gameLayer().onBackHome();
    press("关闭");
    EXPECT_FALSE(sees("总事件"));
    press("onPlay");
    press("全事件");
    // Opened anew it counts all events, so the earlier filter has not been kept.
    EXPECT_TRUE(sees(header(events.size())));
}

TEST_F(DebugBuild, TheSlotsAreExportedAndImportedInBothForms) {
    know(kMan, 77)->addGiftAward();
    const std::string name = gameData().name;
    press("onSave");
    ASSERT_EQ(desktop().savedFiles.size(), 1u);
    EXPECT_EQ(desktop().savedFiles.front().name, name + "_25岁3月.vyre");
    // The save command writes the binary form to a file and the JSON form to the clipboard. Both
    // are copied here, as the views in the loop point into them.
    const runtime::Bytes binary = desktop().savedFiles.front().bytes;
    const std::string json = desktop().clipboard;

    for (const auto& [command, file] :
         {std::pair{"onLoad", runtime::ByteView(binary)}, {"onLoadJSON", runtime::asBytes(json)}}) {
        // The life is changed before each import, so savings of 50000 afterwards can only have
        // come from the file.
        press("加钱100万");
        press("柯望川");
        import(command, file);
        EXPECT_EQ(desktop().offeredFilters.back().patterns, "*.vyre");
        EXPECT_TRUE(topWindowSays("读取数据成功"));
        dismiss();
        pressText(name);
        dismissUntil();
        // Starting again shows that the imported slots were stored and not just loaded.
        relaunchAndContinue();
        EXPECT_EQ(valueOf(Attr::Money), 50000) << command;
        ASSERT_TRUE(roleManage().getRoleID(kMan)) << command;
        EXPECT_EQ(roleManage().getRoleID(kMan)->giftList.size(), 1u) << command;
    }
}

TEST_F(DebugBuild, AFileThatIsNoSlotTableIsRefused) {
    for (const char* command : {"onLoad", "onLoadJSON"}) {
        // An empty file, plain text, an array, an object whose slot is a number, and an object
        // without slots.
        for (const char* file : {"", "栀屿", "[1]", R"({"1":5})", R"({"name":"栀屿"})"}) {
            import(command, runtime::asBytes(file));
            EXPECT_TRUE(topWindowSays("读取失败")) << command << " " << file;
            dismiss();
        }
    }
    // The life from before the refused files must still run and load, now in month 4.
    passMonths(1);
    relaunchAndContinue();
    EXPECT_EQ(gameData().month, 4);
}

TEST_F(DebugBuild, APersonsWindowHasCommandsForThatPerson) {
    const Person man = know(kMan);
    visit(man);
    inspect("debug-friend");
    EXPECT_LE(findAll("X").back()->globalBounds().right(), runtime::Stage::kWidth) << "the bar ends before the panel";
    // Two steps up and one down leave a single step of gain, for a relation of 60. Unmarried comes
    // before married, so he ends as her husband.
    for (const char* command : {"+关系", "+关系", "-关系", "礼物", "未婚", "结婚"}) press(command);
    EXPECT_EQ(man->getGXValue1(), 60);
    EXPECT_EQ(man->giftList.size(), 1u);
    EXPECT_TRUE(canTap("onAddChild"));
    // The proposal needs her to be single, so the divorce goes first.
    press("离婚");
    press("求婚");
    EXPECT_EQ(topWindow(), Skin::Wedding);
    windows().closeAllWindows();

    const Person son = child(ChildSex::Son, 3);
    visit(son);
    for (const char* command : {"智力+", "结婚意向+", "结婚"}) press(command);
    EXPECT_EQ(textOf("s5/txt"), "10");
    EXPECT_EQ(textOf("maryTxt"), "已婚");
    EXPECT_FALSE(roleManage().isMaryIng()) << "a son's marriage is not hers";
    dismissUntil();

    const Person father = roleManage().getRoleID(RoleId::Father);
    visit(father);
    press("死亡");
    EXPECT_TRUE(father->isDead());
    press("基础信息");
    EXPECT_TRUE(sees("我有哪些事件"));
}

TEST_F(DebugBuild, TheBookAlsoListsWhatIsNotReachedAndPaysNothingForIt) {
    press("onCJ");
    inspect("debug-book");
    // Nothing has been reached, yet the list is not empty, because this build also shows the
    // unreached entries.
    EXPECT_FALSE(find("noMedalsMc"));
    EXPECT_TRUE(gameData().cjListID.empty());
    dismiss();
    press("VIP成就");
    pressText("VIP券 ×1");
    EXPECT_EQ(userData().cash, 0);
}

TEST_F(DebugBuild, TheHomeScreenResetsTheInstallWhichIsSavedFromThenOn) {
    // Gives a balance to lose, so that the 0 below shows a reset.
    press("+金币");
    press("初始化");
    inspect("debug-home");
    // The first press led from play to the home screen, and this one resets the install from
    // there.
    press("初始化");
    EXPECT_TRUE(GameData::allUserLocalData().isNoUser());
    EXPECT_EQ(userData().cash, 0);
    consent();
    relaunch();
    // Consent was given after the reset, so finding it after a relaunch shows that saving went on.
    EXPECT_TRUE(userData().userPrivacy);
    EXPECT_TRUE(GameData::allUserLocalData().isNoUser());
}

}  // namespace
