/*
 * Starts activities as a player would and compares the windows, toasts and state that follow with
 * what the rules call for. A test first writes the workbook columns it depends on, then starts an
 * activity or taps a row, answers the open dialog, and reads money, attributes, counters or the
 * diary. Within a test the steps share one player and one date, so later expectations build on
 * what earlier steps spent, earned or signed. Where a rule is monthly, the test moves the month
 * itself before it tries again.
 */
#include "life/actions/StatusActions.h"
#include "life/config/LC.h"
#include "life/config/SXConfig.h"
#include "life/records/MenuParameter.h"
#include "life/records/MessageParameter.h"
#include "life/windows/Skins.h"
#include "tests/life/turn/TurnTest.h"

namespace life {
namespace {

class ActivityEngine : public support::TurnTest {
protected:
    static constexpr int kFlyers = 14;
    static constexpr int kCourse = 30;

    ActivityEngine() {
        // A cost is an attribute id and an amount, so "11-5" takes 5 stamina. The course's award
        // "19-50" gives 50 points of the certificate, whose cap of 100 below makes two courses a
        // full certificate.
        activity(kFlyers, ActivityType::PartTime, "发传单", {{ActivityCol::Costs, "11-5"}});
        activity(kCourse, ActivityType::Course, "考证",
                 {{ActivityCol::Costs, "11-5"},
                  {ActivityCol::Skill, Attr::AccountingCertificate},
                  {ActivityCol::Awards, "19-50"}});
        workbook.set(Sheet::Attributes, Attr::AccountingCertificate, {{AttrCol::Cap, 100}});
    }

    /// What starting the activity brings up: the labels of its confirmation, or the refusal.
    std::string outcomeOf(int id) {
        // Windows left by an earlier step would otherwise be on top and be read as this start's
        // result.
        clearScreen();
        start(id);
        const auto asked = game.layer().top<YesNoDialog>();
        // Without a confirmation the last toast is the answer, and a window's text counts when
        // there has been no toast.
        if (!asked) return toasts.empty() ? topText() : toasts.back();
        const YesNoData& labels = *asked->myYesNoData;
        // The middle label belongs to the optional second button. When it is empty the result has
        // two slashes in a row, as in "求职//放弃".
        return labels.okButtonName + "/" + labels.okButtonName2 + "/" + labels.noButtonName;
    }
    // The lock is an action handed along with the tap; the sale of a home is where a test watches
    // whether it is called.
    static void tap(const std::shared_ptr<ParameterSheet>& row, Action lock = {}) {
        WrokManage::instance().onRowTapped(row, std::move(lock));
    }
};

TEST_F(ActivityEngine, WorkNeedsHealthThenMoodThenFromTwentyThreeAHome) {
    // Health is judged before mood and mood before the home: the first case fails on all three and
    // reports health, the second has just enough health at 20, and the third just enough mood at
    // 40.
    const std::tuple<int, int, int, std::string> cases[] = {{19, 39, 23, "身体状况太差了，你需要休息。"},
                                                            {20, 39, 23, "心情不好，干什么都会出错，还是休息休息吧。"},
                                                            {20, 40, 23, LC::noHome}};
    for (const int id : {kFlyers, kCourse, kClerk, kShop}) {
        for (const auto& [health, mood, age, refusal] : cases) {
            set(Attr::Health, health);
            set(Attr::Mood, mood);
            setDate(age);
            EXPECT_EQ(outcomeOf(id), refusal);
        }
        // Health and mood are still 20 and 40 from the last case, so a year less of age is what
        // turns the refusal into a confirmation.
        setDate(22);
        outcomeOf(id);
        dialog();
    }
}

// The first course brings the certificate to 50 and the second, a month later, to its cap of 100.
// The move to the third month rules out the monthly refusal, so the last answer can come from the
// full certificate alone.
TEST_F(ActivityEngine, ACourseRunsOnceAMonthUntilItsCertificateIsFull) {
    perform(kCourse);
    EXPECT_EQ(outcomeOf(kCourse), "本月的课程已完结，下个月再来吧。");
    runMonth(18, 2);
    perform(kCourse);
    runMonth(18, 3);
    EXPECT_EQ(outcomeOf(kCourse), "你已获得此证书。");
}

TEST_F(ActivityEngine, OneJobOneBusinessOneLoan) {
    activity(kClerk + 1, ActivityType::Job, "会计");
    activity(kShop + 1, ActivityType::Business, "书店");
    activity(ActivityId::Overtime, ActivityType::Single, "加班", {{ActivityCol::Costs, "11-5"}});
    activity(ActivityId::CloseBusiness, ActivityType::Plain, "打理生意");
    workbook.set(Sheet::Activities, kClerk, {{ActivityCol::Flag, 1}});
    EXPECT_EQ(outcomeOf(kClerk), "求职//放弃");
    settleAndTake(kClerk);
    EXPECT_TRUE(outcomeOf(kClerk + 1).starts_with("  会计(已有工作)|"));

    // Tapping the job she holds offers to quit it, with overtime on the second button. That button
    // opens a confirmation of its own, which is why two presses follow.
    EXPECT_EQ(outcomeOf(kClerk), "辞职/加班/不辞职");
    dialog()->onOK2();
    dialog()->onOK();
    EXPECT_EQ(player().wrokTypeListArrayID[kClerk], 5);
    EXPECT_EQ(outcomeOf(kClerk), "辞职//不辞职") << "overtime is once a month";
    // The month is new, so the monthly limit no longer explains the empty second label; at 45
    // overtime is not offered.
    runMonth(45, 2);
    EXPECT_EQ(outcomeOf(kClerk), "辞职//不辞职");

    perform(kShop);
    EXPECT_EQ(topText(), "创业成功|恭喜你，有了自己的花店");
    EXPECT_TRUE(outcomeOf(kShop + 1).starts_with("  书店(创业中)|"));
    // Starting the business she already owns leads to the activity for managing it instead of
    // founding it again.
    outcomeOf(kShop);
    EXPECT_TRUE(topText().starts_with("  打理生意|"));

    perform(kLoan);
    EXPECT_EQ(outcomeOf(kLoan), "你有一个贷款没有还！");
}

TEST_F(ActivityEngine, OverworkDependsOnAgeAndWork) {
    // The health lost after one part-time job in a month, and after two.
    for (const auto& [age, works, first, second] :
         {std::tuple{18, false, 0, 0}, {20, false, 1, 2}, {30, false, 0, 1}, {30, true, 1, 2}}) {
        // From 23 on work is refused without a home, so the cases aged 30 need one before they can
        // lose health at all.
        player().zuHomeListID = {kFlat};
        player().wrokID = works ? kClerk : 0;
        // Overwork depends on the jobs done this month, so the log is emptied or the previous
        // case's two jobs would count too. The eight jobs take 8 * 5 = 40 stamina, which the
        // starting 50 covers.
        player().myMonthParameter = {};
        setDate(age);
        set(Attr::Health, 80);
        perform(kFlyers);
        EXPECT_EQ(80 - value(Attr::Health), first) << age;
        perform(kFlyers);
        EXPECT_EQ(80 - value(Attr::Health), second) << age;
    }
}

TEST_F(ActivityEngine, OnlyAnActivityThatRanIsCountedAndTriggersItsEvent) {
    // With this trigger the fourth argument is the id of the activity that the event follows, not
    // a month.
    event(1, EventType::Monthly, EventForm::YesNo, kFlyers, {{EventCol::Trigger, RunType::AfterActivity}});
    set(Attr::Stamina, 4);
    // The job costs 5 stamina and she has 4, so the start fails with a cue and must leave no count
    // behind.
    perform(kFlyers);
    EXPECT_EQ(cues.back(), "bighint");
    EXPECT_TRUE(player().wrokListID.empty());

    set(Attr::Stamina, 5);
    perform(kFlyers);
    EXPECT_EQ(topText(), "event 1|");
    // Counts of exactly one show that the failed start above was not added: the player counts by
    // type, and the three logs count by activity id.
    EXPECT_EQ(player().buyItemTypeList, (Counters{{ActivityType::PartTime, 1}}));
    for (const auto* log : {&player().myMonthParameter, &player().myYearMonthParameter, &player().logMonthParameter}) {
        EXPECT_EQ(log->wrokIDList, (Counters{{kFlyers, 1}}));
    }
}

TEST_F(ActivityEngine, RentingHearsTheLandlordClosesTheListAndAllowsOneHome) {
    activity(kFlat + 1, ActivityType::Rental, "公寓");
    // The follow-up names message 5, whose text is cut at "***" into the landlord's greeting, his
    // words after a deal, and his words after a refusal.
    workbook.set(Sheet::Activities, kFlat, {{ActivityCol::FollowUp, 5}});
    workbook.set(Sheet::Messages, 5, {{MessageCol::Text, "看看***成交***慢走"}});
    workbook.set(Sheet::Menus, MenuId::Rental, {{MenuCol::Type, MenuType::Activities}, {MenuCol::Activities, kFlat}});
    set(Attr::Money, 600);
    tap(MenuParameter::getData(MenuId::Rental));
    // The row is kept because it is tapped twice, first to refuse the flat and then to take it.
    const auto row = top<ListWindow>()->rows.at(0);

    tap(row);
    EXPECT_TRUE(topText().starts_with("  单间|看看\r"));
    dialog()->onNO();
    EXPECT_EQ(topText(), "|慢走");
    closeTop();
    tap(row);
    dialog()->onOK();
    // The deal's message is the one window left, which shows that the list was closed as well.
    // After the refusal above the same row could still be used.
    EXPECT_EQ(shown(), Texts{"|成交"});
    EXPECT_EQ(outcomeOf(kFlat + 1), "能只租一套房子");
}

TEST_F(ActivityEngine, TheLeaseMenuEndsTheLeaseWhateverWasDoneLast) {
    workbook.set(
        Sheet::Messages, MessageId::LeaseEnded,
        {{MessageCol::Type, MessageType::DiaryOnly}, {MessageCol::Text, "租约到了期"}, {MessageCol::Diary, 1}});
    set(Attr::Money, 600);
    perform(kFlat);
    for (int month = 0; month < 3; ++month) player().addMonth();
    // The job makes the flat no longer the last activity done. Ending the lease must still remove
    // the flat and keep the job, as the two getItemData checks show.
    perform(kFlyers);
    tap(MenuParameter::getData(MenuId::Rental));
    dialog()->onOK();
    // Three of the twelve months are used, so nine are paid back: 600 * 9 / 12 = 450.
    EXPECT_EQ(topText(), "退租|获得:450");
    EXPECT_EQ(money(), 450);
    EXPECT_FALSE(player().getItemData(kFlat));
    EXPECT_TRUE(player().getItemData(kFlyers));
    EXPECT_EQ(value(Attr::Homes), 0);
    // Reading back() of an empty list is undefined, so the test has to stop here if nothing was
    // entered.
    ASSERT_FALSE(player().allRiJiList.empty());
    EXPECT_EQ(player().allRiJiList.back()->id, MessageId::LeaseEnded);
}

TEST_F(ActivityEngine, AHomeOnLoanIsRepaidEarlyAndThenSoldWhichLocksItsRow) {
    workbook.set(Sheet::Activities, kHouse, {{ActivityCol::FollowUp, "11-12"}});
    workbook.set(Sheet::Messages, 12, {{MessageCol::Name, "message 12"}});
    set(Attr::Money, 30000);
    EXPECT_EQ(outcomeOf(kHouse), "全款/贷款/不买了");
    // The second button takes the loan, and it brings the second of the two follow-up messages.
    dialog()->onOK2();
    EXPECT_TRUE(isMessageShown(12));
    EXPECT_EQ(value(Attr::HomeFactor), 2);
    // Held here as well as in the player's list, because the checks go on using this home through
    // repayment and sale.
    const auto house = player().userWrokList.at(0);

    bool locked = false;
    const auto openSale = [&] {
        tap(house, [&] { locked = true; });
        return dialog();
    };
    // She cannot pay the rest yet, so the button for early repayment changes nothing.
    openSale()->onOK2();
    EXPECT_TRUE(house->isOnLoan());
    set(Attr::Money, static_cast<double>(house->getBackPrice()));
    // With exactly getBackPrice() in hand the same button ends the loan. The row stays unlocked,
    // since repaying is not selling.
    openSale()->onOK2();
    EXPECT_FALSE(house->isOnLoan());
    EXPECT_FALSE(locked);
    EXPECT_EQ(player().allGold, 97000);

    openSale()->onOK();
    EXPECT_TRUE(locked);
    EXPECT_EQ(money(), 97000);
    // The sale takes the current home factor back to 0, while the best one ever reached stays at
    // 2.
    EXPECT_EQ(std::pair(value(Attr::HomeFactor), value(Attr::BestHomeEver)), std::pair(0.0, 2.0));
}

// The month's sales are told once, but a sale that leaves her with no home of her own is told even after another.
TEST_F(ActivityEngine, ASaleThatLeavesNoHomeIsToldEvenInAMonthWithAnother) {
    workbook.set(Sheet::Messages, MessageId::HomeSold,
                 {{MessageCol::Type, MessageType::DiaryOnly}, {MessageCol::Text, "房子卖了"}, {MessageCol::Diary, 1}});
    // The message opens no window, so the diary is where its tellings can be counted.
    const auto sales = [&] {
        return std::ranges::count_if(player().allRiJiList,
                                     [](const auto& entry) { return entry->id == MessageId::HomeSold; });
    };
    const auto buyAndSell = [&] {
        set(Attr::Money, 1'000'000);
        EXPECT_EQ(outcomeOf(kHouse), "全款/贷款/不买了");
        dialog()->onOK();
        // ASSERT returns from this lambda only. That is enough to keep at(0) from being reached on
        // an empty list.
        ASSERT_EQ(player().userWrokList.size(), 1U);
        tap(player().userWrokList.at(0), [] {});
        dialog()->onOK();
        EXPECT_TRUE(player().userWrokList.empty());
    };
    // No month passes between the two rounds, so a plain limit of one entry a month would leave
    // the count at 1.
    buyAndSell();
    EXPECT_EQ(sales(), 1);
    buyAndSell();
    EXPECT_EQ(sales(), 2);
}

TEST_F(ActivityEngine, AGiftForAnAdvertIsGivenEvenIfThePlayerHasMovedOn) {
    activity(150, ActivityType::Gift, "按摩椅",
             {{ActivityCol::Costs, "11-0"}, {ActivityCol::Flag, 1}, {ActivityCol::Amount, 7}});
    // The gift raises the attribute named by the menu it was started from: the father's
    // relationship goes from 50 to 50 + 7 = 57.
    workbook.set(Sheet::Menus, 31, {{MenuCol::Relation, Attr::FatherRelation}});
    tap(MenuParameter::getData(31));
    start(150);
    top<ListWindow>();
    // Before the advert ends the player opens another menu and declines a job. The gift must
    // remember its own activity and receiver, and the declined job must not be counted.
    tap(MenuParameter::getData(1));
    start(kFlyers);
    dialog()->onNO();
    finishVideo();
    EXPECT_EQ(value(Attr::FatherRelation), 57);
    EXPECT_EQ(player().wrokListID, (Counters{{150, 1}}));
    EXPECT_EQ(systemData().myMenuParameter->id, 1) << "the next gift goes to the menu that is open";
}

TEST_F(ActivityEngine, GroupsPayPrestigeAtAGatheringAndAnInvestmentIsBoughtOnce) {
    activity(84, ActivityType::Group, "读书会", {{ActivityCol::Costs, "11-0"}});
    activity(85, ActivityType::Group, "帆船会", {{ActivityCol::Costs, "11-0"}});
    activity(ActivityId::Gathering, ActivityType::Single, "聚会", {{ActivityCol::Costs, "11-0"}});
    activity(88, ActivityType::Investment, "民宿", {{ActivityCol::Costs, "11-0*10-100"}, {ActivityCol::Amount, 6}});
    fixDraws(0.5);
    // The first gathering comes before she belongs to a group and adds nothing. The second counts
    // both groups, at 900 apiece with the draw fixed at 0.5.
    for (const int id : {ActivityId::Gathering, 84, 85, ActivityId::Gathering}) perform(id);
    EXPECT_EQ(value(Attr::Prestige), 2 * 900);

    set(Attr::Money, 200);
    // The asterisk separates two costs, no stamina and 100 of money, so 100 of the 200 remain. The
    // second start asks about the result and takes nothing more.
    perform(88);
    EXPECT_EQ(outcomeOf(88), "查结果//返回");
    dialog()->onOK();
    EXPECT_EQ(toasts.back(), LC::timeNoReady);
    EXPECT_EQ(money(), 100);
}

TEST_F(ActivityEngine, AConfirmationsLabelsFollowItsTypeAndItsRowMayNameTheSkin) {
    activity(200, ActivityType::Date, "看海", {{ActivityCol::Icon, 6}});
    activity(201, ActivityType::Date, "看海", {{ActivityCol::Skin, 3}});
    activity(ActivityId::Funeral, ActivityType::Single, "葬礼");
    activity(88, ActivityType::Investment, "民宿", {{ActivityCol::Amount, 6}});
    const struct {
        int id;
        const char* labels;
        std::string skin;
    } cases[] = {
        {200, "约//不约", Skin::Date},
        {201, "约//不约", Skin::yesNo(3)},
        {ActivityId::Funeral, "参加葬礼//知道了", Skin::YesNo},
        {88, "同意//不同意", Skin::YesNo},
        {kShop, "创业//放弃", Skin::YesNo},
    };
    for (const auto& [id, labels, skin] : cases) {
        EXPECT_EQ(outcomeOf(id), labels) << id;
        // className() is static and tells the skin in use now, so it must be read before the next
        // case opens its dialog.
        EXPECT_EQ(YesNoDialog::className(), skin) << id;
    }
    // The shop's dialog from the last case is still open, and its row sets no icon.
    EXPECT_EQ(dialog()->myYesNoData->iconID, 0);
    outcomeOf(200);
    EXPECT_EQ(dialog()->myYesNoData->iconID, 6);
}

TEST_F(ActivityEngine, MenusListWhatTheAgeTheModeAndTheCastAllow) {
    // Takes a plain function so that the static menu openers can be passed in, and returns the ids
    // in the order shown.
    const auto rowsOf = [this](void (*open)()) {
        open();
        IdList ids;
        for (const auto& row : top<ListWindow>()->rows) ids.push_back(row->id);
        return ids;
    };
    // Both ends of the range belong to it: the work row is listed at 60 and gone at 61.
    workbook.set(Sheet::Menus, MenuId::Work, {{MenuCol::Ages, "18-60"}});
    setDate(60);
    EXPECT_EQ(rowsOf(StatusActions::onWrok), (IdList{1, 4, 2, 3}));
    setDate(61);
    EXPECT_EQ(rowsOf(StatusActions::onWrok), (IdList{1, 2, 3}));

    workbook.set(Sheet::Menus, 24, {{MenuCol::HighSociety, 1}});
    EXPECT_EQ(rowsOf(StatusActions::onGold), (IdList{21, 22, 23}));
    player().gameModel = GameMode::HighSociety;
    EXPECT_EQ(rowsOf(StatusActions::onGold), (IdList{21, 22, 24, 23}));

    // Order 9 moves the father behind the child's row, so rows.back() below finds him. Row 33
    // needs role 1, whom nobody has added, and stays out.
    workbook.set(Sheet::Menus, 31,
                 {{MenuCol::Order, 9}, {MenuCol::Type, MenuType::Activities}, {MenuCol::Role, RoleId::Father}});
    workbook.set(Sheet::Menus, 33, {{MenuCol::NeedsRole, 1}, {MenuCol::Role, 1}});
    roleManage().addOneChild();
    EXPECT_EQ(rowsOf(StatusActions::onFriend), (IdList{32, 34, 35, MenuId::Child, 31}));

    // A dead father keeps his row, but tapping it tells of his death.
    roleManage().getRoleID(RoleId::Father)->addOver();
    tap(top<ListWindow>()->rows.back());
    EXPECT_EQ(topText(), "爸爸(已离世)");
}

}  // namespace
}  // namespace life
