/*
 * Checks when events may run and what their answers do to the player and to the member involved.
 * event() writes a sheet row and returns its record; a test then sets the date, draw, pass or
 * member, asks isTJReady() or isReady(), and applies an outcome. addUserSX() applies awards or
 * opens an advert offer, which onADLookFinish() or addNoAdAward() settles. Events about a person
 * work on myFriendParameter, so it is set before they are judged or applied.
 */
#include "life/managers/AEventManage.h"
#include "life/records/EventParameter.h"
#include "tests/life/records/RecordTest.h"

namespace life {
namespace {

using namespace EventCol;

class EventRecordTest : public RecordTest {
protected:
    /// Each call writes a row of its own.
    std::shared_ptr<EventParameter> event(int type, Cells cells) {
        // Common cells go in first and the caller's cells are laid over them, so a test can
        // override the name or body. The record is fetched after both writes.
        workbook.set(Sheet::Events, ++lastRow, {{Type, type}, {Name, "事"}, {Body, "正文"}});
        workbook.set(Sheet::Events, lastRow, cells);
        return EventParameter::getData(lastRow);
    }

    // Incremented before use, so the first event gets row 1. A test can set it to place an event
    // at a particular id.
    int lastRow = 0;
};

TEST_F(EventRecordTest, TimingGoesByType) {
    namespace Is = EventType;
    constexpr int kTrigger = 50;
    const struct {
        int type;
        const char* ages;
        const char* month;
        int form;
        int chance;
        int trigger;
        int pass;
        bool ready;
    } cases[] = {
        {Is::Yearly, "", "", 0, 0, 0, RunType::Month, true},
        {Is::Monthly, "20-25", "6", EventForm::Result, 51, 0, RunType::Month, true},
        {Is::Monthly, "20-25", "6", EventForm::Result, 50, 0, RunType::Month, false},
        {Is::Monthly, "20-24", "6", EventForm::Choice, 100, 0, RunType::Month, false},
        {Is::Monthly, "20-25", "7", EventForm::Choice, 100, 0, RunType::Month, false},
        {Is::Monthly, "20-25", "6", EventForm::YesNo, 100, 0, RunType::Month, false},
        {Is::Monthly, "20-25", "6", EventForm::Result, 100, 0, RunType::AfterActivity, false},
        {Is::Monthly, "25-6", "10001", EventForm::YesNo, 0, 0, RunType::Month, true},
        {Is::Monthly, "25-7", "10001", EventForm::YesNo, 0, 0, RunType::Month, false},
        {Is::Repeatable, "", "49,50", EventForm::YesNo, 0, RunType::AfterActivity, RunType::AfterActivity, true},
        {Is::Monthly, "", "49,50", EventForm::YesNo, 0, RunType::AfterActivity, RunType::AfterMessage, false},
        {Is::Monthly, "", "48,49", EventForm::YesNo, 0, RunType::AfterActivity, RunType::AfterActivity, false},
        {Is::Fallback, "1-2", "6", EventForm::Result, 100, 0, RunType::Month, true},
        {Is::Boyfriend, "20-25", "6", EventForm::Choice, 100, 0, RunType::Characters, true},
        {Is::Boyfriend, "20-25", "6", EventForm::Result, 100, 0, RunType::Characters, false},
        {Is::Proposal, "25-40", "", EventForm::YesNo, 0, 0, RunType::Characters, true},
        {Is::Proposal, "26-40", "", EventForm::YesNo, 0, 0, RunType::Characters, false},
        {Is::Divorce, "", "", EventForm::YesNo, 100, 0, RunType::Characters, false},
        {Is::Child, "0-99", "6", EventForm::Choice, 100, 0, RunType::Characters, false},
        {Is::Child, "25-6", "0", EventForm::Choice, 100, 0, RunType::Month, false},
        {77, "25-6", "0", EventForm::Result, 0, 0, RunType::AfterMessage, true},
        {77, "25-6", "6", EventForm::Result, 100, 0, RunType::Month, false},
    };
    setDate(25, 6);
    // The draw stands for 50.5, so a chance of 51 passes and one of 50 fails.
    fixDraws(0.505);
    for (const auto& [type, ages, month, form, chance, trigger, pass, ready] : cases) {
        // For a triggered event the month column lists trigger ids instead: "49,50" contains 50
        // and fits, "48,49" does not. With month "10001" or "0", the ages cell is one exact date,
        // so "25-6" means age 25 in June. The divorce and child rows fail here as no member is
        // attached.
        const auto tested =
            event(type, {{Ages, ages}, {EventCol::Month, month}, {Form, form}, {Chance, chance}, {Trigger, trigger}});
        AEventManage::instance().runType = pass;
        // One row is written per case, so the row number also names the failing case.
        EXPECT_EQ(tested->isTJReady(kTrigger), ready) << "case " << lastRow;
    }
}

TEST_F(EventRecordTest, OnlyALimitOfOneLimitsAndMostRunOnceAMonth) {
    const auto once = event(EventType::Yearly, {{RunLimit, 1}});
    const auto twice = event(EventType::Yearly, {{RunLimit, 2}});
    const auto repeatable = event(EventType::Repeatable, {{Ages, "18-1"}});
    // Past runs are counted by event id. One run uses up a limit of 1 but leaves a limit of 2
    // open.
    player().eventListOK1 = {{once->id, 1}, {twice->id, 1}};
    EXPECT_FALSE(once->isTJReady());
    EXPECT_TRUE(twice->isTJReady());
    // Having run this month blocks the yearly event even though its limit allows another run; a
    // repeatable one is exempt.
    player().myMonthParameter.runEventListID = {twice->id, repeatable->id};
    EXPECT_FALSE(twice->isTJReady());
    EXPECT_TRUE(repeatable->isTJReady());
}

TEST_F(EventRecordTest, MoreMenMakeAMeetingLikelier) {
    const auto meeting = event(EventType::Boyfriend, {{Chance, 35}});
    // With no men the sheet's 35 holds. From the first man on it is replaced by 70 + 10 per man,
    // up to 100.
    for (const auto& [men, chance] : {std::pair{0, 35}, {1, 80}, {2, 90}, {3, 100}, {7, 100}}) {
        set(Attr::Men, men);
        EXPECT_EQ(meeting->getRate100(), chance);
    }
}

TEST_F(EventRecordTest, ConditionsAreNotSpentAndMayCountActivityTypes) {
    set(Attr::Money, 100);
    EXPECT_TRUE(event(EventType::Yearly, {{Conditions, "10-100"}})->isTJReady());
    EXPECT_FALSE(event(EventType::Yearly, {{Conditions, "10-101"}})->isTJReady());
    // A condition is a minimum to hold, not a price: the check takes no money and a failed one
    // opens no dialog.
    EXPECT_EQ(value(Attr::Money), 100);
    EXPECT_TRUE(shown().empty());

    // 601 asks for a number of activities of one type rather than an attribute, so two part-time
    // jobs meet "601-2".
    const auto veteran = event(EventType::Yearly, {{Conditions, "601-2"}, {Chance, 1}});
    EXPECT_FALSE(veteran->isTJReady());
    player().buyItemTypeList[ActivityType::PartTime] = 2;
    EXPECT_TRUE(veteran->isTJReady());
}

TEST_F(EventRecordTest, EachDivorceRaisesWhatAProposalAsks) {
    const auto proposal =
        event(EventType::Proposal, {{Ages, "18-60"}, {Conditions, "37-400*7-80"}, {EventCol::Diary, "提示"}});
    // The role's row has to point to the proposal, because the marriage hint takes its conditions
    // from there.
    workbook.set(Sheet::Roles, kMan, {{RoleCol::Proposal, proposal->id}});
    const auto man = proposal->myFriendParameter = meet(kMan);
    set(Attr::Divorces, 2);
    set(Attr::TotalAssets, 440);
    EXPECT_FALSE(proposal->isTJReady());
    const std::string arrow = framework::TxtColor::getG("    ->");
    // Two divorces raise the asset demand by 5% each: 400 × 1.05 × 1.05 = 441. The mood demand
    // stays at 80. Unmet conditions are red and met ones black.
    EXPECT_EQ(man->getMaryRoleInfoObject().txt2, red(arrow + "属性37:441") + "\r" + black(arrow + "心情:80") + "\r");
    set(Attr::TotalAssets, 441);
    EXPECT_TRUE(proposal->isTJReady());

    proposal->onNOEvent();
    EXPECT_EQ(value(kManRelation), 20);
    proposal->onOKEvent();
    EXPECT_TRUE(man->isMary());
    // The man is now married, so his proposal must not come up again.
    EXPECT_FALSE(proposal->isReady());
}

// The hint to a child's wedding tells what the child still lacks, whatever the player has.
TEST_F(EventRecordTest, AChildsWeddingHintIsJudgedOnTheChild) {
    const auto wedding = event(EventType::Proposal, {{Conditions, "51-100*50-90"}});
    workbook.set(Sheet::Roles, RoleId::Child, {{RoleCol::Proposal, wedding->id}});
    const auto daughter = meet(RoleId::Child);
    daughter->setSXValue(Attr::WishToMarry, 100);
    daughter->setSXValue(Attr::OwnRelation, 85);
    set(Attr::OwnRelation, 95);
    const std::string arrow = framework::TxtColor::getG("    ->");
    // The player's 95 would meet the demand of 90, but the daughter has 85, so that line stays
    // red.
    EXPECT_EQ(daughter->getMaryRoleInfo(), black(arrow + "属性51:100") + "\r" + red(arrow + "属性50:90") + "\r");
}

TEST_F(EventRecordTest, TheFirstVariantIsRightWhereverItIsShown) {
    const auto quiz = event(EventType::Monthly, {{Form, EventForm::Choice},
                                                 {Options, "对***错"},
                                                 {Awards, "7-5"},
                                                 {WrongAwards, "7-9-f"},
                                                 {ExtraAwards, "10-1"},
                                                 {Unlocks, kMan},
                                                 {EventCol::Diary, "答对了"},
                                                 {WrongDiary, "答错了"}});
    // This draw puts the wrong option first on screen. isSelectOK() takes the position shown, so
    // index 1 is the right answer although it comes first in the sheet.
    fixDraws(0);
    EXPECT_EQ(quiz->getABString(), "A:  错\rB:  对");
    EXPECT_FALSE(quiz->isSelectOK(0));
    EXPECT_TRUE(quiz->isSelectOK(1));

    quiz->addUserSX(EventChoice::Wrong);
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(roleManage().getRoleID(kMan));
    quiz->addUserSX();
    EXPECT_EQ(topText(), "答对了\r 心情+5 存款+1");
    EXPECT_TRUE(roleManage().getRoleID(kMan));
    // Mood starts at 80, loses 9 for the wrong answer and gains 5 for the right one. The extra
    // award is paid both times, while the unlock and the dialog come with the right answer.
    EXPECT_EQ(value(Attr::Mood), 76);
    EXPECT_EQ(diary(), (Texts{"正文\r答错了\r 心情-9 存款+1", "正文\r答对了\r 心情+5 存款+1"}));
}

TEST_F(EventRecordTest, AnAdvertOfferHoldsTheAwardsUntilItIsAnswered) {
    const struct {
        int advert;
        const char* awards;
        bool watched;
        int change;
    } cases[] = {{EventAdvert::DoubleGains, "10-7", false, 3},
                 {EventAdvert::DoubleGains, "10-7", true, 6},
                 {EventAdvert::CutLoss, "10-500-f", false, -500},
                 {EventAdvert::CutLoss, "10-500-f", true, -50}};
    // A doubling offer pays half the sheet amount, cut to a whole number: 7 gives 3, and watching
    // doubles that to 6, not 7. Watching cuts a loss to a tenth, from 500 to 50.
    for (const auto& [advert, awards, watched, change] : cases) {
        SCOPED_TRACE(change);
        clearScreen();
        set(Attr::Money, 1000);
        const auto offer = event(EventType::Monthly, {{Form, EventForm::Choice}, {Advert, advert}, {Awards, awards}});
        offer->addUserSX();
        EXPECT_EQ(dialog()->myYesNoData->myEventParameter, offer);
        // The offer is open but nothing has been paid yet; the awards wait for one of the two
        // answers below.
        EXPECT_EQ(value(Attr::Money), 1000);
        watched ? offer->onADLookFinish() : offer->addNoAdAward();
        EXPECT_EQ(value(Attr::Money), 1000 + change);
        EXPECT_EQ(isShown("减免成功！"), watched && advert == EventAdvert::CutLoss);
    }
}

TEST_F(EventRecordTest, AResultAppliesWhatItShowsAlsoWithAnAdvertKind) {
    marry();
    event(EventType::Monthly, {{Form, EventForm::Result}, {Advert, EventAdvert::DoubleGains}, {Awards, "10-100*54-8"}})
        ->addUserSX();
    // Without an offer the halved amounts apply at once: 100 becomes 50 and 8 becomes 4. Attribute
    // 54 lands on the husband's relationship, which is why the test marries first.
    EXPECT_EQ(shown(), Texts{"事| 存款+50 属性54+4\r正文"});
    EXPECT_EQ(value(Attr::Money), 50);
    EXPECT_EQ(value(kManRelation), 4);
    EXPECT_TRUE(diary().empty());
}

TEST_F(EventRecordTest, AResultCanEndTheLife) {
    event(EventType::Monthly, {{Form, EventForm::Result}, {Outcome, EventOutcome::EndsLife}})->addUserSX();
    EXPECT_EQ(player().roleOverState, 1);
    // The body text becomes the closing text of the life, after a line break.
    EXPECT_EQ(player().roleOverString, "\r正文");
}

TEST_F(EventRecordTest, AMarriageInCrisisIsRescuedOrEndsOnce) {
    const auto quarrel = event(EventType::Divorce, {{Form, EventForm::YesNo}});
    const auto crisis =
        event(EventType::DivorceWithRescue, {{Form, EventForm::AdvertOffer}, {Advert, EventAdvert::RescueMarriage}});
    const auto husband = quarrel->myFriendParameter = crisis->myFriendParameter = marry();
    set(kManRelation, 21);
    EXPECT_FALSE(crisis->isReady());
    set(kManRelation, 20);
    // A relationship of 20 is the highest that counts as a crisis. The rescue adds 10, which lifts
    // it out again.
    EXPECT_TRUE(crisis->isReady());
    crisis->onADLookFinish();
    EXPECT_EQ(value(kManRelation), 30);
    EXPECT_EQ(husband->lookAdNum, 1);

    set(Attr::Money, 1000);
    crisis->addNoAdAward();
    // Refusing the advert has already ended the marriage. A second divorce would halve the money
    // again to 250 and count twice.
    quarrel->onOKEvent();
    EXPECT_EQ(value(Attr::Money), 500);
    EXPECT_EQ(value(Attr::Divorces), 1);
}

TEST_F(EventRecordTest, AChildsChoiceGivesTheChildThatOptionsAward) {
    const auto choice = event(EventType::Child, {{Ages, "0-3"},
                                                 {EventCol::Month, 1},
                                                 {Chance, 100},
                                                 {Form, EventForm::Choice},
                                                 {Options, "学琴***学画***算了"},
                                                 {Costs, "10-500*10-200"},
                                                 {Awards, "5-4*6-3"},
                                                 {ExtraAwards, "50-2"},
                                                 {EventCol::Diary, "1"}});
    const auto child = choice->myFriendParameter = meet(RoleId::Child);
    AEventManage::instance().runType = RunType::Characters;
    EXPECT_TRUE(choice->isTJReady());
    EXPECT_EQ(choice->getABString(), "A:  学琴费用:500\rB:  学画费用:200\rC:  算了");
    EXPECT_EQ(choice->getType5Gold(1), 200);
    // Costs are matched to options by position, so the third option, which has none, is free.
    EXPECT_EQ(choice->getType5Gold(2), 0);

    // The chosen answer is static state that addUserSX() reads, so it is set first. The second
    // answer gives the second award, 6-3, and leaves the first one, 5-4, unpaid; the extra award
    // goes to the child's own relationship.
    YesNoDialog::setOkID(Answer::SecondOk);
    choice->addUserSX();
    EXPECT_EQ(child->getSXValue(Attr::Intelligence), 0);
    EXPECT_EQ(child->getSXValue(Attr::EmotionalIntelligence), 3);
    EXPECT_EQ(child->getGXValue1(), 2);
    EXPECT_EQ(diary(), Texts{"儿子(0岁)正文\r 情商+3 属性50+2"});
    child->setSXValue(Attr::Age, 4);
    // The age range is judged on the child, so at 4 it has outgrown "0-3".
    EXPECT_FALSE(choice->isTJReady());
}

TEST_F(EventRecordTest, AChildsEventCanFallOnThePlayerAndTakeTheChild) {
    // event() increments before writing, so this places the row at the id that takes the child's
    // life.
    lastRow = EventId::ChildDies - 1;
    const auto loss =
        event(EventType::Child,
              {{Form, EventForm::Result}, {Outcome, EventOutcome::OnPlayer}, {Awards, "7-30-f*52-3-roleM"}});
    const auto child = loss->myFriendParameter = meet(RoleId::Child);
    loss->addUserSX();
    // The outcome sends the mood loss to the player, 80 - 30 = 50, while the part marked roleM
    // still goes to the child.
    EXPECT_EQ(value(Attr::Mood), 50);
    EXPECT_EQ(child->getSXValue(Attr::Job), 3);
    EXPECT_TRUE(child->isDead());
}

TEST_F(EventRecordTest, ARowWithItsCellsAndItsMemberMissingStillRuns) {
    for (const int type : {EventType::Monthly, EventType::Child, EventType::Proposal, EventType::DivorceWithRescue}) {
        // These events have no options, awards or member, so each call has to cope with a null
        // myFriendParameter and empty lists.
        const auto bare = event(type, {{Form, EventForm::Choice}});
        EXPECT_TRUE(bare->getABString().starts_with("A:  "));
        bare->addUserSX();
        bare->addUserSX(EventChoice::Wrong);
        bare->onADLookFinish();
    }
    // Running both answers and the advert path must open no dialog and must not marry or divorce
    // the player.
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(value(Attr::Married) + value(Attr::Divorces), 0);
}

}  // namespace
}  // namespace life
