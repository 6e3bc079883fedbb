/*
 * Covers how a month picks its event and how events and messages are paid, answered and entered in
 * the diary. The event tests write rows, run a month and press the buttons of the dialog that
 * opens; the message tests show a row by its id to a partner set up beforehand. Chance is fixed
 * where a draw decides the result. Where the right answer may sit on either button, the test asks
 * the open question which one it is.
 */
#include "life/managers/AEventManage.h"
#include "life/managers/MessageManage.h"
#include "life/records/EventParameter.h"
#include "life/records/MessageParameter.h"
#include "tests/life/turn/TurnTest.h"

namespace life {
namespace {

class LifeEvents : public support::TurnTest {
protected:
    // The ids come in the order of their keys, not of firing: once 2, 3 and 1 have run, the result
    // is {1, 2, 3}.
    static IdList fired() {
        IdList ids;
        for (const auto& [id, flag] : player().eventListOK1) ids.push_back(id);
        return ids;
    }
    /// Presses the button of the right answer, or of the other one.
    void answer(bool right) {
        // The dialog is held here while its own button may close it.
        const auto asked = dialog();
        // The right answer can be on either button. If OK holds it and the wrong one is wanted,
        // true == false sends the press to NO.
        asked->myYesNoData->myEventParameter->isSelectOK(Answer::Ok) == right ? asked->onOK() : asked->onNO();
    }
};

TEST_F(LifeEvents, TheFirstReadyEventTakesTheMonthFromFallbacksAndFriends) {
    workbook.addFriend(1, "小满", RoleSex::Male, 27);
    workbook.set(Sheet::Roles, 1, {{RoleCol::Events, 4}});
    // Rows 1 to 3 may run once each, so every pass uses one up: the monthly events 2 and 3 in row
    // order, then the fallback 1, and last the friend's event 4.
    event(1, EventType::Fallback, EventForm::Result, 5, {{EventCol::RunLimit, 1}});
    event(2, EventType::Monthly, EventForm::Result, 5, {{EventCol::RunLimit, 1}});
    event(3, EventType::Monthly, EventForm::Result, 5, {{EventCol::RunLimit, 1}});
    event(4, EventType::Boyfriend, EventForm::Choice, 5);
    roleManage().addRole(1);
    fixDraws(0);
    for (const IdList& expected : {IdList{2}, {2, 3}, {1, 2, 3}, {1, 2, 3, 4}}) {
        runMonth(20, 5);
        EXPECT_EQ(fired(), expected);
    }
    EXPECT_EQ(cues.back(), "boyfriend");
}

TEST_F(LifeEvents, AYearlyEventComesEveryJanuaryWithoutTakingTheMonth) {
    // Money reaches 2 * 100 over two Januaries, so the run limit of 1 does not stop a yearly
    // event. It is also missing from the fired list, and the fallback still comes in the first
    // January.
    event(1, EventType::Yearly, EventForm::Result, 0, {{EventCol::Awards, "10-100"}, {EventCol::RunLimit, 1}});
    event(2, EventType::Fallback, EventForm::Result, 1);
    runMonth(20, 1);
    runMonth(20, 2);
    runMonth(21, 1);
    EXPECT_EQ(money(), 200);
    EXPECT_EQ(fired(), IdList{2});
}

TEST_F(LifeEvents, AMonthsEventOnAnExactDateWaitsForTheMonthsPass) {
    // For an event "20-5" means age 20 in the month of May, not a range of ages.
    event(1, EventType::Monthly, EventForm::Result, 0, {{EventCol::Ages, "20-5"}});
    setDate(20, 5);
    set(Attr::Money, 600);
    // Renting the flat on that very date must not set the event off; running the month does.
    perform(kFlat);
    EXPECT_EQ(fired(), IdList{});

    runMonth(20, 5);
    EXPECT_EQ(fired(), IdList{1});
}

TEST_F(LifeEvents, AnEventThatCanComeAgainWaitsFiveYearsUnlessItIsAYearlyCustom) {
    // Both rows have a diary text because the test learns from the diary which event came.
    event(1, EventType::Fallback, EventForm::Result, 5, {{EventCol::Diary, "又见"}});
    event(2, EventType::Fallback, EventForm::Result, 5, {{EventCol::Diary, "年年"}, {EventCol::YearlyCustom, 1}});
    const auto firedAt = [this](int months) {
        // The month that runs adds one to the count, so it starts one short of the wanted number.
        player().months = months - 1;
        runMonth(30, 5);
        const auto& entry = player().allRiJiList.back();
        // A last entry from an earlier month means that nothing was entered this time, which is
        // reported as 0.
        return entry->months == months ? entry->eventID : 0;
    };
    // Event 1 comes first in month 100 and is then held back for 60 months. At 159 only 59 have
    // passed, so event 2 steps in; at 160 event 1 is due again, and at 161 it waits once more.
    for (const auto& [months, fires] : {std::pair(100, 1), {112, 2}, {124, 2}, {159, 2}, {160, 1}, {161, 2}}) {
        EXPECT_EQ(firedAt(months), fires) << "month " << months;
    }
}

TEST_F(LifeEvents, AYesNoEventPaysItsCostOrTakesItsRefusal) {
    // The yearly custom mark lets the same event come in passes that follow each other, without
    // the wait of five years.
    event(1, EventType::Fallback, EventForm::YesNo, 5,
          {{EventCol::Body, "去吗"},
           {EventCol::Costs, "10-100"},
           {EventCol::Awards, "5-3"},
           {EventCol::RefusalCosts, "7-10"},
           {EventCol::Diary, "去了"},
           {EventCol::WrongDiary, "没去"},
           {EventCol::YearlyCustom, 1}});
    runMonth(20, 5);
    dialog()->onOK();
    // She has no money yet, so accepting fails with a toast and leaves no diary entry.
    EXPECT_EQ(toasts, Texts{"存款不足"});
    EXPECT_TRUE(player().allRiJiList.empty());

    set(Attr::Money, 150);
    runMonth(20, 5);
    dialog()->onOK();
    EXPECT_EQ(std::pair(money(), value(Attr::Intelligence)), std::pair(50.0, 3.0));
    EXPECT_EQ(player().allRiJiList.back()->getInfoString(), "去吗\r去了");

    runMonth(20, 5);
    // Refusing takes 10 mood from the starting 80 and enters the other diary text.
    dialog()->onNO();
    EXPECT_EQ(value(Attr::Mood), 70);
    EXPECT_EQ(player().allRiJiList.back()->getInfoString(), "去吗\r没去");
}

TEST_F(LifeEvents, ARightAnswerThatCannotBePaidLeavesTheQuestionOpen) {
    event(1, EventType::Monthly, EventForm::Choice, 5,
          {{EventCol::Options, "对***错"},
           {EventCol::Costs, "10-100"},
           {EventCol::Awards, "5-3"},
           {EventCol::WrongAwards, "6-1"}});
    runMonth(20, 5);
    // The cost of 100 cannot be paid, so nothing is gained and the question stays. The wrong
    // answer that follows goes to that same dialog; it costs nothing, gives its own award and
    // closes it.
    answer(true);
    EXPECT_EQ(value(Attr::Intelligence), 0);
    answer(false);
    EXPECT_EQ(shown(), Texts{});
    EXPECT_EQ(value(Attr::EmotionalIntelligence), 1);

    set(Attr::Money, 100);
    runMonth(20, 5);
    answer(true);
    EXPECT_EQ(std::pair(money(), value(Attr::Intelligence)), std::pair(0.0, 3.0));
}

TEST_F(LifeEvents, AnAdvertOfferPaysOnceWhicheverWayItIsAnswered) {
    event(1, EventType::Monthly, EventForm::Choice, 5,
          {{EventCol::Options, "对***错"},
           {EventCol::Costs, "10-100"},
           {EventCol::Awards, "5-10"},
           {EventCol::Advert, EventAdvert::DoubleGains}});
    const auto openOffer = [this] {
        set(Attr::Money, 100);
        set(Attr::Intelligence, 0);
        // Runs months until the right answer is on the NO button, so that the offer is reached
        // through the button that refuses in other dialogs.
        do {
            runMonth(20, 5);
        } while (!dialog()->myYesNoData->myEventParameter->isSelectOK(Answer::No));
        answer(true);
    };

    // The player gives up waiting. That she could not pay the event a second time does not keep the offer open.
    openOffer();
    dialog()->onOK();
    // Giving up while the advert runs settles for half of the award of 10. The advert that ends
    // afterwards must not pay again, so 5 stays 5.
    dialog()->onNO();
    finishVideo();
    EXPECT_EQ(shown(), Texts{});
    EXPECT_EQ(value(Attr::Intelligence), 5);

    openOffer();
    // So soon after the last advert the press starts none, and the offer stays open. After the
    // wait the same button works, and the full 10 is paid.
    dialog()->onOK();
    EXPECT_FALSE(dialog()->isWaiting()) << "the cooldown still runs";
    passSeconds(40);
    dialog()->onOK();
    finishVideo();
    EXPECT_EQ(shown(), Texts{});
    EXPECT_EQ(value(Attr::Intelligence), 10);
}

TEST_F(LifeEvents, ALeaseIsRenewedAfterTwelveMonthsOrGivenUp) {
    // Eleven months must pass in silence; the twelfth asks about the renewal.
    const auto liveAYear = [this] {
        for (int month = 0; month < 11; ++month) player().addMonth();
        EXPECT_EQ(shown(), Texts{});
        player().addMonth();
        EXPECT_EQ(topText(), "房子已到期是否续费?|\r<font color='#FF0000'>年租金:600</font>");
    };
    set(Attr::Money, 1300);
    // The money covers two years: 1300 - 600 = 700, and 100 after the renewal. In the next round
    // OK cannot be paid, so the lease ends and the 100 is left alone.
    perform(kFlat);
    liveAYear();
    dialog()->onOK();
    EXPECT_EQ(money(), 100);
    liveAYear();
    dialog()->onOK();
    EXPECT_EQ(money(), 100);
    EXPECT_EQ(value(Attr::Homes), 0);
    EXPECT_FALSE(player().getItemData(kFlat));
}

TEST_F(LifeEvents, AHomeThatCannotBePaidBringsAnOffer) {
    // In this row the Month column holds the text of the offer, which is shown as the dialog's
    // body. Accepting pays out, but does not count as a fired event.
    workbook.set(Sheet::Events, EventId::HomeMoneyShort,
                 {{EventCol::Type, EventType::Yearly},
                  {EventCol::Name, "家里来电"},
                  {EventCol::Month, "要帮忙吗"},
                  {EventCol::Awards, "10-5000"}});
    perform(kHouse);
    EXPECT_EQ(topText(), "家里来电|要帮忙吗");
    dialog()->onOK();
    EXPECT_EQ(money(), 5000);
    EXPECT_EQ(fired(), IdList{});
}

// Gives the messages a partner with a relationship of 35, from which the expected values are
// reckoned.
class Messages : public support::TurnTest {
protected:
    static constexpr int kRelation = 27;
    static constexpr int kDate = 201;

    Messages() {
        workbook.addFriend(1, "小满", RoleSex::Male, kRelation);
        systemData().myFriendParameter = systemData().selectFriendParameter = partner = roleManage().addRole(1);
        set(kRelation, 35);
        // The tests compare all that is shown, so they have to start from an empty screen.
        clearScreen();
    }

    void message(int id, int type, support::TestWorkbook::Cells cells = {}) {
        // The type and name are written first; the test's own columns come second and can
        // therefore replace them.
        workbook.set(Sheet::Messages, id,
                     {{MessageCol::Type, type}, {MessageCol::Name, "message " + std::to_string(id)}});
        workbook.set(Sheet::Messages, id, cells);
    }
    static void show(int id) { MessageManage::instance().addMessageID(id); }

    std::shared_ptr<FriendParameter> partner;
};

// The row itself awards just the 2 intelligence. Mood and relationship rise by 4 for the date,
// which takes the relationship from 35 to 39, and the diary names the partner and the message
// instead of quoting its text.
TEST_F(Messages, ADateLiftsTheMoodAndTheRelationshipAndEntersTheDiary) {
    message(
        1, MessageType::Date,
        {{MessageCol::Text, "散步"}, {MessageCol::DateAward, 1}, {MessageCol::Awards, "5-2"}, {MessageCol::Diary, 1}});
    partner->yhID = 2;
    show(1);
    EXPECT_EQ(topText(), "message 1|散步\r 心情+4 小满关系+4 智力+2");
    EXPECT_EQ(value(kRelation), 39);
    EXPECT_EQ(player().allRiJiList.back()->getInfoString(), "与小满在message 1约会!");
}

TEST_F(Messages, ADiaryOnlyMessageOpensAndGivesNothing) {
    // The award is there to show that it is ignored: the entry is made, but no window opens and
    // intelligence stays 0.
    message(1, MessageType::DiaryOnly, {{MessageCol::Awards, "5-2"}, {MessageCol::Diary, 1}});
    show(1);
    EXPECT_EQ(shown(), Texts{});
    EXPECT_EQ(value(Attr::Intelligence), 0);
    EXPECT_EQ(player().allRiJiList.size(), 1u);
}

TEST_F(Messages, ADateTakesItsFirstMessageByChanceOrWithAHusband) {
    activity(kDate, ActivityType::Date, "散步",
             {{ActivityCol::Costs, "11-1"},
              {ActivityCol::FollowUp, "11-12"},
              {ActivityCol::Flag, 1},
              {ActivityCol::Amount, 30}});
    message(11, MessageType::Date);
    message(12, MessageType::Date);
    // The amount of 30 is the chance in percent of the first message: 0.29 falls below it and 0.31
    // does not. The married case repeats 0.31 and comes last, since the marriage is not undone.
    for (const auto& [draw, married, expected] : {std::tuple{0.29, false, 11}, {0.31, false, 12}, {0.31, true, 11}}) {
        fixDraws(draw);
        if (married) partner->addMary();
        // Cleared after the wedding, so that the single window counted below is the date's.
        clearScreen();
        perform(kDate);
        EXPECT_EQ(shown().size(), 1u);
        EXPECT_TRUE(isMessageShown(expected)) << draw;
    }
}

TEST_F(Messages, AQuestionIsJudgedByItsOwnAnswersWhateverWasShownSince) {
    message(1, MessageType::Plain,
            {{MessageCol::Question, 1}, {MessageCol::Options, "对***错"}, {MessageCol::AnswerPoints, 5}});
    message(2, MessageType::Plain);
    // The relationship carries over between the rounds: 35 rises to 41, and the wrong answer then
    // brings it down to 37.
    for (const auto& [right, relationship] : {std::pair{true, 41}, {false, 37}}) {
        show(1);
        // Has to be read while question 1 is on top, because message 2 covers it next.
        const bool rightIsA = dialog()->myYesNoData->txt4.starts_with("A:对");
        show(2);
        closeTop();
        // Option A is on the NO button and B on OK, so a right answer standing at A is given with
        // onNO.
        rightIsA == right ? dialog()->onNO() : dialog()->onOK();
        EXPECT_EQ(value(kRelation), relationship);
    }
    // Once the partner is her husband, the same message no longer opens its question.
    partner->addMary();
    show(1);
    EXPECT_EQ(shown(), Texts{});
}

TEST_F(Messages, AFollowUpComesOnceAndBringsNoneOfItsOwn) {
    // The two messages name each other with a chance of 100, so only the rule that a follow-up
    // brings none keeps them from going on forever.
    message(1, MessageType::Plain, {{MessageCol::FollowUp, 2}, {MessageCol::FollowUpChance, 100}});
    message(2, MessageType::Plain, {{MessageCol::FollowUp, 1}, {MessageCol::FollowUpChance, 100}});
    show(1);
    closeTop();
    EXPECT_TRUE(isMessageShown(2));
    closeTop();
    EXPECT_EQ(shown(), Texts{});
}

}  // namespace
}  // namespace life
