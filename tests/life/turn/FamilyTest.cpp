/*
 * Follows a family through proposal, wedding, support, divorce, death, children, visits and gifts.
 * The fixture writes the rows for one suitor, his events and gifts, and a child's event; the tests
 * then reach these by running months, opening the relationships menu or visiting directly. Most of
 * the expected sums follow from that fixture's prices, wage and conditions, so changing a number
 * there moves results in several tests. The visits act on the friend last set in the system data,
 * which must therefore be set first.
 */
#include "life/actions/ChildVisit.h"
#include "life/actions/FriendVisit.h"
#include "life/actions/GiftActions.h"
#include "life/actions/StatusActions.h"
#include "life/config/LC.h"
#include "life/records/GiftParameter.h"
#include "life/records/MenuParameter.h"
#include "life/windows/WeddingDialog.h"
#include "tests/life/turn/TurnTest.h"

namespace life {
namespace {

/// A life with one suitor, who proposes as soon as the relationship is 90.
class Family : public support::TurnTest {
protected:
    static constexpr int kSuitor = 1;
    // The proposal's condition "27-90" names this attribute by its number, so the two must change
    // together.
    static constexpr int kRelation = 27;
    static constexpr int kBirthMessage = 20;

    Family() {
        workbook.addFriend(kSuitor, "小满", RoleSex::Male, kRelation);
        workbook.set(
            Sheet::Roles, kSuitor,
            {{RoleCol::Events, 1}, {RoleCol::Jobs, 1}, {RoleCol::SupportFactor, 0.5}, {RoleCol::Gifts, "1,2,3,4,5"}});
        workbook.set(Sheet::Jobs, 1, {{JobCol::Wage, 10000}});
        for (int gift = 1; gift <= 5; ++gift) {
            workbook.set(Sheet::Gifts, gift, {{GiftCol::Name, "礼物"}, {GiftCol::Price, 1000}});
        }
        event(1, EventType::Proposal, EventForm::YesNo, 0,
              {{EventCol::Conditions, "27-90"}, {EventCol::Awards, "10-40000"}});
        event(2, EventType::DivorceWithRescue, EventForm::AdvertOffer, 0,
              {{EventCol::Advert, EventAdvert::RescueMarriage}, {EventCol::MarriedRole, kSuitor}});

        activity(ActivityId::HaveChild, ActivityType::Plain, "要个孩子",
                 {{ActivityCol::Costs, "11-0"}, {ActivityCol::FollowUp, kBirthMessage}});
        workbook.set(Sheet::Messages, kBirthMessage, {{MessageCol::Family, MessageFamily::Birth}});
        workbook.set(Sheet::Roles, RoleId::Child, {{RoleCol::Events, 3}});
        // Options, costs and awards match by position: the first costs 500 and gives 9
        // intelligence, the second costs 100 and gives 4 emotional intelligence, and the third has
        // neither.
        event(3, EventType::Child, EventForm::Choice, 7,
              {{EventCol::Options, "钢琴***画画***算了"},
               {EventCol::Costs, "10-500*10-100"},
               {EventCol::Awards, "5-9*6-4"}});
        workbook.set(Sheet::Menus, MenuId::Child, {{MenuCol::Type, MenuType::Child}});

        suitor = roleManage().addRole(kSuitor);
        // The deaths tested below rely on this age.
        suitor->overAge = 70;
        clearScreen();
    }

    // Marries without a proposal or wedding, so no money changes hands. The broadcast brings the
    // attributes that derive from the cast up to date.
    void marry() {
        set(kRelation, 90);
        suitor->addMary();
        broadcastStateChange();
    }
    FriendVisit visit() {
        // The friend is set before the visit is made in the return statement, so the visit finds
        // him there.
        systemData().myFriendParameter = suitor;
        return {};
    }
    std::shared_ptr<ChildWindow> visitChild() {
        StatusActions::onFriend();
        // The child's row is the last in the relationships menu.
        WrokManage::instance().onRowTapped(top<ListWindow>()->rows.back());
        return top<ChildWindow>();
    }

    std::shared_ptr<FriendParameter> suitor;
};

TEST_F(Family, FromAProposalToADivorce) {
    set(kRelation, 90);
    runMonth(25, 5);
    EXPECT_EQ(topText(), "小满求婚|");
    EXPECT_EQ(dialog()->skin, "YesNoWinUI");
    dialog()->onOK();

    const auto wedding = top<WeddingDialog>();
    EXPECT_EQ(wedding->title(), "要和小满结婚了");
    // The 40000 is the award of the fixture's proposal event; the other 100000 comes on top of it.
    EXPECT_EQ(money(), 100000 + 40000);
    wedding->choose(0, 0);
    wedding->choose(1, 0);
    // Two of the three lists have a choice, so the wedding cannot be confirmed yet. The next try
    // has all three but is too dear, and changing the second choice brings it within the 140000.
    wedding->onOK();
    EXPECT_EQ(toasts.back(), "请选择礼单!");
    wedding->choose(2, 2);
    wedding->onOK();
    EXPECT_EQ(toasts.back(), "存款不足");
    wedding->choose(1, 2);
    wedding->onOK();
    EXPECT_FALSE(wedding->isOpen());
    EXPECT_TRUE(isMessageShown(MessageId::FineWedding));
    EXPECT_EQ(value(Attr::WeddingSpending), 137000);
    EXPECT_EQ(value(Attr::HusbandRelation), 90);

    runMonth(25, 12);
    // The wedding leaves 140000 - 137000 = 3000. The husband's 4500 matches his wage of 10000
    // times his support factor of 0.5 at a relationship of 90 of 100.
    EXPECT_EQ(money(), 3000 + 4500);
    EXPECT_EQ(value(Attr::HusbandSupportRise), 4500);

    // An advert saves the marriage the first time only.
    set(kRelation, 20);
    runMonth(26, 5);
    dialog()->onOK();
    finishVideo();
    EXPECT_EQ(value(kRelation), 30);
    EXPECT_TRUE(roleManage().isMaryIng());
    set(kRelation, 20);
    // The relationship is as low as before, but the rescue is used up, so the marriage ends
    // without a question. Half of the 7500 goes with it.
    runMonth(26, 6);
    EXPECT_FALSE(roleManage().isMaryIng());
    EXPECT_FALSE(roleManage().myMaryRole);
    EXPECT_EQ(std::pair(money(), value(Attr::Divorces)), std::pair(3750.0, 1.0));
}

TEST_F(Family, ARefusedSuitorCools) {
    set(kRelation, 90);
    runMonth(25, 5);
    dialog()->onNO();
    EXPECT_EQ(value(kRelation), 20);
    EXPECT_FALSE(roleManage().isMaryIng());
}

TEST_F(Family, AHusbandDiesOnlyInSeptemberAndLeavesHisWage) {
    marry();
    runMonth(70, 8);
    // Opening the menu is how an old friend's death is found, so this shows that a husband's is
    // not found that way in August.
    StatusActions::onFriend();
    EXPECT_FALSE(suitor->isDead());
    runMonth(70, 9);
    EXPECT_TRUE(isMessageShown(MessageId::HusbandDied));
    EXPECT_EQ(suitor->mary, Marriage::Widowed);
    // The 9000 matches his wage of 10000 at a relationship of 90 of 100. The following September
    // must not pay it again.
    EXPECT_EQ(money(), 9000);
    runMonth(71, 9);
    EXPECT_EQ(money(), 9000);
}

TEST_F(Family, AnOldFriendsDeathIsFoundInTheRelationshipsMenuOnce) {
    activity(ActivityId::Funeral, ActivityType::Single, "葬礼");
    setDate(70);
    StatusActions::onFriend();
    EXPECT_TRUE(suitor->isDead());
    EXPECT_EQ(dialog()->myYesNoData->okButtonName, "参加葬礼");
    // Even a declined funeral is not offered again: the next opening goes straight to the list.
    dialog()->onNO();
    StatusActions::onFriend();
    top<ListWindow>();
}

TEST_F(Family, TwoFuneralsInOneMonthAreEachForTheirOwnFriend) {
    workbook.addFriend(2, "温叙", RoleSex::Male, 28);
    const auto second = roleManage().addRole(2);
    activity(ActivityId::Funeral, ActivityType::Single, "葬礼");
    setDate(99);
    StatusActions::onFriend();
    // The funeral of the friend added last is on top, so it is answered first. Each dialog must
    // bring its own friend, although both use the same activity row.
    for (const auto& mourned : {second, suitor}) {
        dialog()->onOK();
        EXPECT_EQ(systemData().myWrokParameter->myFriend, mourned);
    }
}

TEST_F(Family, ALongDateWithAnotherManCostsTheMarriageTenPoints) {
    workbook.addFriend(2, "温叙", RoleSex::Male, 28);
    activity(201, ActivityType::Date, "旅行", {{ActivityCol::Costs, "11-20"}, {ActivityCol::Icon, DateKind::Longest}});
    marry();
    // Set after the marriage, so the date is with the second man while the suitor is the husband.
    systemData().myFriendParameter = roleManage().addRole(2);
    fixDraws(0);
    perform(201);
    // The question comes before the cost: stamina is still 50, and the 20 are taken when she
    // agrees. The husband's relationship then falls from 90 to 80.
    EXPECT_EQ(value(Attr::Stamina), 50);
    EXPECT_TRUE(topText().starts_with("是否继续约会?"));
    dialog()->onOK();
    EXPECT_EQ(value(Attr::Stamina), 30);
    EXPECT_EQ(value(kRelation), 80);
    EXPECT_EQ(value(Attr::LongestDates), 1);
}

TEST_F(Family, EachChildNeedsAMillionAndAYearBringsAtMostFour) {
    marry();
    // Enough for two children but not for a third, which is refused below for lack of money.
    player().addGold(2'500'000);
    for (int child = 0; child < 2; ++child) {
        visit().onAddChild();
        dialog()->onOK();
        EXPECT_TRUE(FriendVisit::takeNewborn());
    }
    EXPECT_EQ(value(Attr::LivingChildren), 2);
    EXPECT_EQ(roleManage().getChildArray()[0]->getFatherName(), "小满");
    visit().onAddChild();
    EXPECT_EQ(topText(), LC::youNoGold);
    // The money is still short, yet the answer is now about the number of children, so the yearly
    // limit is judged first.
    player().createChildNum = 4;
    visit().onAddChild();
    EXPECT_EQ(topText(), LC::youChildTooMuch2);
    // The two births were already taken, and the refused attempts left no new one.
    EXPECT_FALSE(FriendVisit::takeNewborn());
}

TEST_F(Family, AChildsChoiceStaysOpenUntilItIsPaidOrLetGo) {
    const auto child = roleManage().addRole(RoleId::Child);
    set(Attr::Money, 300);
    runMonth(25, 7);
    // The first option costs 500 and she has 300, so the choice stays open with nothing paid or
    // gained. The third option then closes it for free.
    dialog()->onOK();
    dialog()->onOK3();
    EXPECT_EQ(std::pair(money(), child->getSXValue(Attr::Intelligence)), std::pair(300.0, 0.0));
    EXPECT_EQ(shown(), Texts{});

    runMonth(26, 7);
    dialog()->onOK2();
    EXPECT_EQ(std::pair(money(), child->getSXValue(Attr::EmotionalIntelligence)), std::pair(200.0, 4.0));
    EXPECT_EQ(shown(), Texts{});
}

TEST_F(Family, AChildsDecemberEventComesDespiteTheHusbandsMessage) {
    // Moves the child's event to the month of the husband's support, so that the two compete for
    // the same December.
    workbook.set(Sheet::Events, 3, {{EventCol::Month, Month::December}});
    marry();
    roleManage().addRole(RoleId::Child);
    runMonth(25, Month::December);
    EXPECT_TRUE(isMessageShown(MessageId::HusbandSupport));
    EXPECT_TRUE(isShown("(7岁)|"));
}

TEST_F(Family, AChildHasOneClassAMonthUntilEighteenAndMarriesByItsRequirements) {
    activity(ActivityId::ChildLesson, ActivityType::Plain, "培训班");
    activity(ActivityId::ChildMatchmaking, ActivityType::Plain, "相亲");
    activity(114, ActivityType::Plain, "豪门", {{ActivityCol::Requirements, "5-100"}});
    activity(115, ActivityType::Plain, "良缘");
    const auto child = roleManage().addRole(RoleId::Child);
    // Opens the child's window anew for every press, since a press may leave another window on
    // top.
    const auto press = [this](void (ChildVisit::*button)()) {
        (visitChild().get()->*button)();
        return topText();
    };
    EXPECT_TRUE(press(&ChildVisit::onM1).starts_with("  培训班"));
    EXPECT_EQ(press(&ChildVisit::onM1), LC::dayNoTime2);
    // A new month lifts the limit of one class. The child came when she was 18, so at her 36 it is
    // 18 and too old for classes.
    runMonth(36, 2);
    EXPECT_EQ(press(&ChildVisit::onM1), LC::child18);

    EXPECT_TRUE(press(&ChildVisit::onM3).starts_with("  相亲"));
    // With the wish at 100 the button goes on to the matches. Activity 114 asks for 100
    // intelligence, which the child lacks, so 115 is offered.
    child->setSXValue(Attr::WishToMarry, 100);
    EXPECT_TRUE(press(&ChildVisit::onM3).starts_with("  良缘"));
    child->setSXValue(Attr::Married, 1);
    EXPECT_EQ(press(&ChildVisit::onM3), LC::childMary);
}

TEST_F(Family, DerivedAttributesFollowTheCastAndAMarriedSonIsNoHusband) {
    workbook.addFriend(10, "许柚", RoleSex::Female, 33);
    marry();
    roleManage().addRole(10);
    set(33, 41);
    set(Attr::MotherRelation, 25);
    // The son's low and the daughter's high relationship set the child figures apart: lowest 30,
    // best 61, and a mean of 45.5 that is cut to 45.
    for (const auto& [sex, relationship] : {std::pair{ChildSex::Son, 30}, {ChildSex::Daughter, 61}}) {
        const auto child = roleManage().addRole(RoleId::Child);
        child->setSXValue(Attr::Sex, sex);
        child->setSXValue(Attr::OwnRelation, relationship);
        child->setSXValue(Attr::Married, 1);
    }
    broadcastStateChange();

    // The son is male and married as well, but the husband must still be the suitor.
    EXPECT_EQ(roleManage().myMaryRole, suitor);
    const std::pair<int, double> expected[] = {{Attr::HusbandRelation, 90},
                                               {Attr::Men, 3},
                                               {Attr::Girlfriends, 1},
                                               {Attr::MenAndGirlfriends, 4},
                                               {Attr::BestChildRelation, 61},
                                               {Attr::LowestChildRelation, 30},
                                               {Attr::MeanChildRelation, 45},
                                               {Attr::LowestFriendRelation, 41},
                                               {Attr::MeanFriendRelation, 65},
                                               {Attr::FriendSupport, 26},
                                               {Attr::MeanGirlfriendRelation, 41},
                                               {Attr::MeanMenRelation, (50 + 90 + 30) / 3},
                                               {Attr::LowerParentRelation, 25},
                                               {Attr::MeanParentRelation, 37.5}};
    for (const auto& [id, wanted] : expected) EXPECT_EQ(value(id), wanted) << "attribute " << id;
}

TEST_F(Family, TheFirstChatWarmsAManAndTheFourthToSixthCoolHim) {
    set(kRelation, 50);
    FriendVisit window = visit();
    for (const int relationship : {51, 51, 51, 50, 49, 48}) {
        ASSERT_TRUE(window.canChat());
        // Read before onChat, which changes the count.
        const bool first = suitor->roleCahtNum == 0;
        EXPECT_EQ(window.onChat(), first);
        // The first chat adds a point, the second and third change nothing, and the fourth to
        // sixth take one each: 51, 51, 51, 50, 49, 48.
        EXPECT_EQ(value(kRelation), relationship);
    }
    EXPECT_FALSE(window.canChat());
}

TEST_F(Family, TheQuizOffersWhatTheRelationshipAllows) {
    workbook.set(Sheet::Questions, 1, {{QuestionCol::Role, kSuitor}});
    workbook.set(Sheet::Questions, 2, {{QuestionCol::Role, 2}});
    for (const int row : {3, 4})
        workbook.set(Sheet::Questions, row, {{QuestionCol::Role, kSuitor}, {QuestionCol::LeastRelation, 50}});
    // Called just to make the suitor the friend whom the quiz asks about.
    visit();
    EXPECT_EQ(ChatQuiz().questions.size(), 1u);
    set(kRelation, 50);
    // The quiz holds two questions, although rows 1, 3 and 4 all have a least relationship that 50
    // reaches.
    EXPECT_EQ(ChatQuiz().questions.size(), 2u);
}

TEST_F(Family, AFestivalGiftComesOnceAndCanBeSoldOrGivenToCharity) {
    set(kRelation, 85);
    fixDraws(0);
    visit().onWinCom();
    visit().onWinCom();
    EXPECT_EQ(shown(), Texts{"小满\r祝你生日快乐!\r获得礼物:礼物"});
    const auto gift = suitor->getAllGiftList().at(0);
    // A second piece, so that one can be sold and the other given to charity.
    gift->addValue(1);

    GiftActions::offerToSell(gift);
    EXPECT_TRUE(isShown(LC::hitGift));
    // Selling a present takes two confirmations. It brings 800 for a price of 1000 and lowers the
    // relationship from 85 to 80.
    dialog()->onOK();
    dialog()->onOK();
    EXPECT_EQ(std::pair(money(), value(kRelation)), std::pair(800.0, 80.0));

    GiftActions::offerToCharity(gift);
    dialog()->onOK();
    EXPECT_EQ(value(Attr::Prestige), 1000);
    EXPECT_EQ(suitor->getCharitySales(), 1);
    // Both pieces are gone by now, so the offer is turned down with a toast.
    GiftActions::offerToCharity(gift);
    EXPECT_EQ(toasts.back(), LC::noProp);
}

}  // namespace
}  // namespace life
