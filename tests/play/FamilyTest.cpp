/*
 * Plays the family side of a life: proposal, wedding, the chart of a marriage, births, and
 * children until they find work. Most tests put people and attributes in place directly and then
 * use the windows as a player would, so the windows are checked against the same records that the
 * managers hold. Months are ended where an event has to come up by itself. Since windows stack,
 * each step has to dismiss down to the one it needs next.
 */
#include <algorithm>
#include <vector>

#include "life/managers/RoleManage.h"
#include "life/records/Attr.h"
#include "life/records/DataA.h"
#include "life/records/EventParameter.h"
#include "life/records/Rows.h"
#include "life/records/WrokParameter.h"
#include "life/state/Shared.h"
#include "life/windows/Skins.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"
#include "screens/scenes/GameLayer.h"
#include "tests/support/PlayTest.h"

#include <vector>

namespace {

using namespace life;
using namespace support;
using runtime::toText;
using testing::HasSubstr;

constexpr char kChildWindow[] = "ChildWinUI";

class Family : public PlayTest {
protected:
    void SetUp() override { beginLifeAt(30, 5, 0); }

    /// Becomes all that he asks for, and lets the months go by until his proposal is on top. What must stay below a
    /// value, such as the years of mourning, is cleared.
    void awaitProposal(const Person& man) const {
        // The event of his proposal is named in his own row, and its conditions say what he wants.
        const EventParameter proposal(man->getSheetInt(RoleCol::Proposal));
        // The wishes are met again each month, because the month that passes may change the
        // values. Twelve tries cover each month of the year once.
        for (int month = 0; month < 12; ++month) {
            for (const DataA& wish : proposal.getMaryTJ()) {
                // A wish for at least 60 is set to 70, while one with an upper limit is set to 0.
                setValue(wish.id, wish.type == DataA::MIX ? 0 : wish.value + 10);
            }
            endMonth();
            // Other windows may lie on top of the proposal, so these are dismissed until it is
            // reached.
            if (sees(man->getName1() + "求婚")) return dismissUntilText("求婚");
            dismissUntil();
        }
        throw DriverError("he never proposed");
    }

    void haveAChild() const {
        setValue(Attr::Money, 1'500'000);
        visit(husband());
        press("onAddChild");
        press("btn/onOK");
        dismissUntil("BoyWinUI");
        // A failed assertion leaves only this helper; the test that called it runs on.
        ASSERT_EQ(roleManage().getChildNum(), 1);
    }
};

TEST_F(Family, SheAcceptsPaysForTheWeddingAndSeesTheChartAYearOn) {
    const Person man = know(kMan);
    awaitProposal(man);
    // Savings start from nothing, so what is there after she accepts came with the engagement.
    setValue(Attr::Money, 0);
    setValue(Attr::FatherRelation, 55);
    setValue(Attr::MotherRelation, 60);
    press("btn/onOK");
    ASSERT_EQ(topWindow(), Skin::Wedding);
    EXPECT_EQ(textOf("txt1"), "要和" + man->getName1() + "结婚了");
    EXPECT_THAT(textOf("txt2"), HasSubstr("嫁妆：120000"));
    EXPECT_FALSE(find("onNO"));
    // Read after accepting, so that the wedding's cost alone separates it from the later sum.
    const double savings = valueOf(Attr::Money);

    pressText("高定");
    pressText("海岛酒店");
    tap("btn/onOK");
    // Dress and place are chosen but the journey is not, and the wedding cannot go ahead without
    // it.
    EXPECT_TRUE(sees("请选择礼单!"));
    pressText("环球");
    EXPECT_THAT(textOf("txt2"), HasSubstr("婚礼消费:500000"));
    tap("btn/onOK");
    EXPECT_TRUE(sees("存款不足"));

    // Each choice replaces the earlier one of its group. The last option is tapped twice, and the
    // second tap must leave it chosen.
    for (const char* option : {"定制", "自家院子", "周边", "周边"}) pressText(option);
    inspect("wedding");
    press("btn/onOK");
    EXPECT_EQ(valueOf(Attr::WeddingSpending), 57000);
    EXPECT_EQ(valueOf(Attr::Money), savings - 57000);
    dismissUntil();

    visit(man);
    EXPECT_FALSE(find("onOK"));
    press("onMaryInfo");
    // A year enters the chart when it is complete, so right after the wedding there is none.
    EXPECT_FALSE(sees("第1年"));
    inspect("chart-empty");
    dismissUntil();

    passMonths(12);
    visit(man);
    dismissUntil("BoyWinUI");
    press("onMaryInfo");
    ASSERT_EQ(man->xfList.size(), 1u);
    EXPECT_EQ(textOf("txt1"), "第1年");
    EXPECT_EQ(textOf("txt2"), toText(man->xfList.front()));
    // No pending work at all also counts as sleep, hence the fallback of 1. Zero would mean the
    // chart keeps asking for the next frame.
    EXPECT_GT(runtime::Scheduler::instance().idleMilliseconds().value_or(1), 0) << "the chart lets the game sleep";
}

TEST_F(Family, AWeddingWhileHisWindowIsOpenBringsItsChartButtonOnlyAtTheNextVisit) {
    const Person man = know(kMan, 70);
    visit(man);
    ASSERT_TRUE(find("onOK"));
    ASSERT_FALSE(find("onMaryInfo"));

    // The marriage is made on his record and then announced, so the window still on screen is the
    // one that opened before it.
    man->addMary();
    broadcastStateChange();
    EXPECT_TRUE(find("onAddChild")) << "the husband's own buttons follow at once";
    EXPECT_FALSE(find("onOK"));
    EXPECT_FALSE(find("onMaryInfo")) << "what the window offers was settled as it opened";

    dismissUntil();
    visit(man);
    EXPECT_TRUE(find("onMaryInfo"));
    EXPECT_FALSE(find("onOK"));
}

TEST_F(Family, ALongMarriagesChartOpensOnItsLatestYearsAndDragsBack) {
    const Person man = husband();
    // If the activity takes 20 stamina, the year comes to 200 + 12 * 20 = 440.
    const int bestYear = 200 + 12 * WrokParameter(man->getYHArray().back()).getUseTL();
    // One total for each year, oldest first. The 0 in year 2 matters for the check after dragging.
    man->xfList = {390, 0, 150, 220, 260, 310, 180, bestYear, 420, 300, 480, 120};
    visit(man);
    press("onMaryInfo");
    EXPECT_TRUE(sees("第12年") && sees(toText(bestYear)));
    EXPECT_FALSE(sees("第1年"));
    const auto bars = findAll("lineMc");
    // The latest year is found first: 120 in year 12 against 480 in year 11, so four times the
    // first height equals the second.
    EXPECT_NEAR(bars[0]->height() * 4, bars[1]->height(), 0.5);
    // Heights grow upwards from y 0, and the number stands 30 above the top of its bar.
    EXPECT_NEAR(find("txt2")->y(), -bars[0]->height() - 30, 0.5);
    inspect("chart");

    for (int drags = 0; drags < 2; ++drags) {
        drag({200, 400}, {440, 400});
        settle();
    }
    EXPECT_TRUE(sees("第1年") && sees("第3年"));
    // Years 1 and 3 are in view but not year 2, since a year with a total of 0 gets no bar.
    EXPECT_FALSE(sees("第2年") || sees("第12年"));
    // The last bar found is the oldest year, which has come to rest at the left end.
    EXPECT_NEAR(findAll("lineMc").back()->localToGlobal({}).x, 85, 0.5);
}

TEST_F(Family, SheHasAChildFindsItInTheMenuAndTakesItToAClass) {
    haveAChild();
    press("onAddChild");
    // The first child has used up the means, so a second is refused.
    EXPECT_TRUE(topWindowSays("财务状况还不合适"));
    dismiss();
    press("onExit");
    const Person born = roleManage().getChildArray().front();
    pressRow(born->getName3());
    ASSERT_EQ(topWindow(), kChildWindow);
    EXPECT_EQ(textOf("ageTxt"), "0");
    EXPECT_EQ(textOf("nameTxt"), roleManage().myMaryRole->getName1());
    EXPECT_NE(textOf("msgTxt2"), "");

    // The class is paid for in stamina, so some has to be there.
    setValue(Attr::Stamina, 50);
    press("onM1");
    press("btn/onOK");
    dismissUntil(kChildWindow);
    EXPECT_GT(born->getSXValue(Attr::Intelligence), 0);
    EXPECT_EQ(textOf("s5/txt"), toText(born->getSXValue(Attr::Intelligence)));
    // A second class in the same month is turned down.
    press("onM1");
    EXPECT_TRUE(topWindowSays("本月课程已完结。"));
    dismiss();
    inspect("child");

    // One exit closes the child's window and the other the menu; a leftover old menu would still
    // be on top.
    press("onExit");
    press("onExit");
    EXPECT_EQ(topWindow(), "") << "the new menu has replaced the old one";
}

TEST_F(Family, AChildsRowInTheMenuShowsTheFaceOfItsYears) {
    setDate(55, 5);
    child(ChildSex::Son, 6);
    child(ChildSex::Daughter, 25);
    press("onFriend");
    std::vector<int> faces;
    for (const auto& face : findAll("faceMc")) {
        const auto clip = std::dynamic_pointer_cast<runtime::Clip>(face);
        ASSERT_NE(clip, nullptr);
        faces.push_back(clip->currentFrame());
    }
    // Sorted because the order of the rows is not what is tested. Age 6 is frame 6, and age 25
    // stops at the last frame, 16.
    std::ranges::sort(faces);
    EXPECT_EQ(faces, (std::vector{6, 16})) << "the boy as a boy, the woman of 25 grown up";
}

TEST_F(Family, LeavingTheSceneAfterABirthReopensNothing) {
    haveAChild();
    const int listsOpened = gameData().winID;
    // Leaves directly, with the birth's window still open, so a list waiting to be reopened would
    // show as a higher winID.
    screens::GameLayer::instance().onBackHome();
    settle();
    EXPECT_EQ(gameData().winID, listsOpened);
    EXPECT_EQ(roleManage().myChild, nullptr);
    EXPECT_TRUE(canTap("onPlay"));
}

TEST_F(Family, EveryButtonOfAGrownChildAnswers) {
    setDate(55, 5);
    setValue(Attr::Money, 1'000'000);
    const Person daughter = child(ChildSex::Daughter, 25);
    daughter->setSXValue(Attr::Intelligence, 140);
    daughter->setSXValue(Attr::EmotionalIntelligence, 90);
    daughter->setSXValue(Attr::WishToMarry, 100);
    visit(daughter);
    inspect("child-grown");

    // onM3 is kept for the end, because it marries her and would change what the other buttons
    // answer.
    for (const char* button : {"onM1", "onM2", "onChat", "onOK", "onGift", "onLookGirl"}) {
        tap(button);
        // Compared as a string, since two character pointers would be compared by address.
        if (button == std::string("onLookGirl")) watchAdvert();
        settle();
        EXPECT_NE(topWindow(), kChildWindow) << button;
        EXPECT_TRUE(std::ranges::any_of(topWindowFields(), [](const auto& field) {
            return field->name() == "txt2" && !field->text().empty();
        })) << button;
        inspect(std::string("child-") + button);
        dismissUntil(kChildWindow);
    }

    press("onM3");
    press("btn/onOK");
    dismissUntil(kChildWindow);
    EXPECT_EQ(textOf("maryTxt"), "已婚");
    // She is married now, so the same button has to refuse.
    press("onM3");
    EXPECT_TRUE(topWindowSays("孩子已经结婚了。"));
}

TEST_F(Family, ADeadChildHasNoActivitiesAndSaysNothing) {
    const Person son = child(ChildSex::Son, 9);
    son->addOver();
    visit(son);
    EXPECT_FALSE(canTap("onM1") || canTap("onM2") || canTap("onM3") || find("msgTxt2"));
    EXPECT_TRUE(canTap("onChat") && canTap("onOK"));
    inspect("child-dead");
}

// A child goes off to study at 18 and finds work in the March of 23. When the family already has its baker, a child of
// middling gifts, whose brothers and sisters came first, still finds work, and in words of its own.
TEST_F(Family, AChildWhoseFamilyHasItsBakerStillFindsWorkAtTwentyThree) {
    // These three are the attribute ids and the job value that the scene's conditions look at.
    constexpr int kOrderOfBirth = 142;
    constexpr int kFamilyHasABaker = 194;
    constexpr int kStudent = 41;
    withoutLuck();
    // Ending February brings the March in which work is found.
    setDate(60, 2);
    setValue(kFamilyHasABaker, 1);
    std::vector<Person> children;
    // The three differ only in their place among the children, from second to fourth.
    for (const int order : {2, 3, 4}) {
        const Person young = child(ChildSex::Son, 23);
        young->setSXValue(Attr::Intelligence, 90);
        young->setSXValue(Attr::EmotionalIntelligence, 70);
        young->setSXValue(Attr::Job, kStudent);
        young->setSXValue(kOrderOfBirth, order);
        children.push_back(young);
    }
    endMonth();
    dismissUntil();
    for (const Person& young : children) {
        EXPECT_NE(runtime::toInt(young->getSXValue(Attr::Job)), kStudent) << young->getName3();
        EXPECT_NE(young->getJobString(), "未知") << young->getName3();
    }
    int scenes = 0;
    for (const auto& [id, ran] : gameData().eventListOK1) {
        const EventParameter scene(id);
        // Scenes are kept by id, so two children sharing one scene would count once. Reaching
        // three therefore shows that each had its own.
        scenes += ran != 0 && scene.getType() == EventType::Child && scene.getSheetString(EventCol::Ages) == "23-23";
    }
    EXPECT_EQ(scenes, std::ssize(children));
}

}  // namespace
