/*
 * Visits people of the cast in their windows and checks what chats, dates, gifts and kind words do
 * to the relationship and which buttons stay open. A test gets its person through know(),
 * husband() or meetAMan(), enters the window with visit() and compares getGXValue1() before and
 * after. Chance is shared by the whole program, so a test that needs a certain outcome installs
 * its own random source just before the step that draws, and most then call withoutLuck().
 */
#include <algorithm>

#include "life/managers/RoleManage.h"
#include "life/records/ChatParameter.h"
#include "life/records/ChildChatParameter.h"
#include "life/records/EventParameter.h"
#include "life/records/GiftParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/Rows.h"
#include "life/records/WrokParameter.h"
#include "life/state/SystemData.h"
#include "life/windows/Skins.h"
#include "runtime/core/Random.h"
#include "screens/people/GirlChatWin.h"
#include "screens/scenes/WindowsLayer.h"
#include "tests/support/PlayTest.h"

namespace {

using namespace life;
using namespace support;
using testing::HasSubstr;

constexpr char kFriendWindow[] = "BoyWinUI";

class Friends : public PlayTest {
protected:
    // Age 25, the fifth month and 100000 in savings, the sum from which the gift sale reckons its
    // result.
    void SetUp() override { beginLifeAt(25, 5, 100000); }

    /// Does the activity that brings the first man whom an activity brings.
    Person meetAMan() const {
        // Goes through the event sheet for the first row that unlocks a possible boyfriend and has
        // a trigger other than 0, then does the activity behind it and reads its messages until
        // the man is announced.
        for (int row = 1; row < EventParameter().getRows(); ++row) {
            const EventParameter meeting(row);
            const int role = meeting.getSheetInt(EventCol::Unlocks);
            if (!FriendParameter(role).isBoyFriend() || meeting.getSheetInt(EventCol::Trigger) == 0) continue;
            // The cell holds ids parted by commas, and the first is enough: from "12,15" activity
            // 12 is opened.
            openActivity(meeting.getIds(EventCol::Month, ',').front());
            press("btn/onOK");
            dismissUntilText("解锁新朋友");
            dismissUntil();
            return roleManage().getRoleID(role);
        }
        throw DriverError("no activity brings a man");
    }

    // Looks the answer up by the question's own words, the first matching row winning. Without a
    // match it returns a sentence that holds the question, so that the failed expectation in the
    // caller tells which question had no row.
    static std::string answerTo(const std::string& question) {
        for (int row = QuestionRow::First; row <= QuestionRow::Last; ++row) {
            if (GirlChatParameter(row).getWenString() == question) return GirlChatParameter(row).getDaString();
        }
        return "an answer to " + question;
    }
};

TEST_F(Friends, SheMeetsAManChatsAndGoesOnOneDateAMonth) {
    setDate(19, 5);
    const Person man = meetAMan();
    // Set after the meeting, which is an activity too, so that the date below starts from a known
    // 50.
    setValue(Attr::Stamina, 50);
    const int acquainted = man->getGXValue1();
    visit(man);
    EXPECT_THAT(textOf("txt2"), HasSubstr(man->getName1() + "\r" + man->getStarSign()));
    EXPECT_FALSE(find("onAddChild") || find("onMaryInfo") || find("newMc") || find("txtMcB1"));
    inspect("friend");

    press("onChat");
    inspect("quiz");
    const std::string question = textOf("txt3");
    EXPECT_NE(question, textOf("txt2"));
    press("onB2");
    EXPECT_TRUE(topWindowSays(answerTo(question)));
    dismiss();
    EXPECT_EQ(topWindow(), kFriendWindow);
    EXPECT_EQ(man->getGXValue1(), acquainted + 1);

    press("onM1");
    EXPECT_EQ(topWindow(), Skin::Date);
    // The first button stands for the front of his list of dates, and onM8, further down, for its
    // back.
    EXPECT_TRUE(topWindowSays(WrokParameter(man->getYHArray().front()).getName1()));
    runtime::Random::instance().setSource([] { return 0.7; });  // He accepts four invitations in five.
    press("btn/onOK");
    withoutLuck();
    dismissUntil(kFriendWindow);
    EXPECT_GT(man->getGXValue1(), acquainted + 1);
    EXPECT_NE(textOf("tlTxt"), "50/50");
    // A second date in the same month is refused, whatever the button.
    press("onM2");
    EXPECT_TRUE(topWindowSays("今天没空呢"));
    dismiss();

    // The kind words also work once a month: the button is dead after them and live again when the
    // next month has come.
    press("onOK");
    dismissUntil(kFriendWindow);
    EXPECT_FALSE(canTap("onOK"));

    dismissUntil();
    passMonths(1);
    visit(man);
    EXPECT_TRUE(canTap("onOK"));
    press("onM8");
    EXPECT_TRUE(topWindowSays(WrokParameter(man->getYHArray().back()).getName1()));
}

TEST_F(Friends, HeTiresOfChatsAndOnlyTheQuickChatGoesOnAfterTheSixth) {
    const Person man = know(kMan);
    visit(man);
    press("onChat2");
    EXPECT_EQ(topWindow(), Skin::SpeechBox);
    // The quick chat above was the first, so this loop makes the second to the sixth.
    for (int chat = 2; chat <= 6; ++chat) {
        dismissUntil(kFriendWindow);
        press("onChat");
        EXPECT_TRUE(topWindowSays("现在有些忙"));
    }
    dismissUntil(kFriendWindow);
    // The first chat gives one point and the five busy answers cost three together: 50 + 1 - 3 =
    // 48. The two quick chats that follow cost one each, which leaves 46.
    EXPECT_EQ(man->getGXValue1(), 50 + 1 - 3);
    EXPECT_FALSE(canTap("onChat"));
    for (int chat = 7; chat <= 8; ++chat) {
        press("onChat2");
        EXPECT_EQ(topWindow(), Skin::SpeechBox);
        dismissUntil(kFriendWindow);
    }
    EXPECT_EQ(man->getGXValue1(), 50 + 1 - 5);
    EXPECT_TRUE(canTap("onChat2"));
}

TEST_F(Friends, HisGiftIsAnnouncedListedAndSoldAtACost) {
    const Person man = know(kMan, 95);
    press("onFriend");
    // The lambda counts its own draws: the first gives 0.999 and all later ones 0.0. It is
    // installed after the friend list has opened, so that the list cannot use up the first draw.
    runtime::Random::instance().setSource([draws = 0]() mutable { return draws++ == 0 ? 0.999 : 0.0; });
    pressRow(man->getName1());
    withoutLuck();
    // An assertion that ends the test, because front() on an empty list is undefined.
    ASSERT_EQ(man->giftList.size(), 1u);
    const auto gift = man->giftList.front();
    EXPECT_TRUE(find("newMc"));
    inspect("friend-with-gift");

    // The first press announces the new gift and clears its mark; only the next one opens the
    // list.
    press("onGift");
    EXPECT_TRUE(topWindowSays("收到新的礼物：" + gift->getName1()));
    dismiss();
    EXPECT_FALSE(find("newMc"));

    press("onGift");
    inspect("gifts");
    press("onSell");
    EXPECT_TRUE(topWindowSays("卖掉礼物会掉好感度"));
    press("btn/onOK");
    press("btn/onOK");
    // He pays four fifths of the price, so a gift of 1000 brings 800, and the relationship drops
    // by five, from 95 to 90.
    EXPECT_EQ(valueOf(Attr::Money), 100000 + gift->getPriceInt() * 4 / 5);
    EXPECT_EQ(man->getGXValue1(), 90);
    EXPECT_TRUE(sees(gift->getName1() + "x0"));

    press("onSell");
    tap("btn/onOK");
    EXPECT_TRUE(sees("没有啦！"));
    settle();
    press("onExit");
    EXPECT_TRUE(canTap("onChat"));
}

TEST_F(Friends, AGirlfriendWishesHerWellAndDoesNotMindASale) {
    const Person woman = know(kWoman, 85);
    setDate(25, 1);
    visit(woman);
    EXPECT_TRUE(topWindowSays("祝你生日快乐!"));
    dismiss();
    EXPECT_FALSE(canTap("onOK") || find("onLookGirl"));
    inspect("girlfriend");

    // The loop ends at 55, and that is the number which must still stand after the sale, since a
    // girlfriend takes no offence.
    for (const int relationship : {95, 85, 75, 65, 55}) {
        setValue(woman->getType8(), relationship);
        woman->addGiftAward();
    }
    press("onGift");
    inspect("girlfriend-gifts");
    drag("onSell", {0, -30});
    settle();
    EXPECT_EQ(topWindow(), kFriendWindow) << "scrolling the list sells nothing";
    press("onSell");
    EXPECT_EQ(topWindow(), Skin::YesNo);
    press("btn/onOK");
    EXPECT_EQ(woman->getGXValue1(), 55);
}

TEST_F(Friends, TheProposalHintComesForAnAdvert) {
    visit(know(kMan));
    tap("onLookGirl");
    watchAdvert();
    EXPECT_EQ(topWindow(), Skin::box(51));
    EXPECT_THAT(textOf("txt2"), HasSubstr("->"));
    // Each rectangle is measured in its own parent, so comparing them holds only while the text
    // and its ground share a parent or a position.
    const auto words = find("txt2")->boundsInParent();
    const auto ground = find("inset")->boundsInParent();
    EXPECT_LT(words.height, 200) << "a short list takes a short card";
    EXPECT_NEAR(ground.y, words.y, 0.5) << "the list's ground lies behind it";
    EXPECT_NEAR(ground.height, words.height, 0.5);
    inspect("proposal-hint");
}

TEST_F(Friends, TheDeadCanOnlyBeRemembered) {
    const Person man = know(kMan);
    // He dies before the visit, so that his window is built for a dead man from the start.
    man->addOver();
    visit(man);
    EXPECT_THAT(textOf("txt2"), HasSubstr("死于25"));
    for (const char* button : {"onChat", "onChat2", "onOK", "onM1", "onM8"}) EXPECT_FALSE(canTap(button)) << button;
    EXPECT_TRUE(canTap("onGift"));
    EXPECT_LT(find("datesMc")->alpha(), 1.0) << "the dates' heading greys with the dates";
    inspect("friend-dead");
}

TEST_F(Friends, AQuizWithoutQuestionsCanBeLeft) {
    // The quiz is put up directly and not through visit(), so the person it is about has to be
    // selected first.
    systemData().selectFriendParameter = roleManage().getRoleID(RoleId::Father);
    screens::ViewBody::windowsLayer().addView<screens::GirlChatWin>();
    settle();
    EXPECT_FALSE(find("onB1") || find("onB2"));
    inspect("quiz-empty");
    press("onExit");
    EXPECT_EQ(topWindow(), "");
}

TEST_F(Friends, AHusbandsRemarkGoesAwayWhenTapped) {
    visit(husband());
    // The lowest draw makes him speak when the state change refreshes his window.
    runtime::Random::instance().setSource([] { return 0.0; });
    broadcastStateChange();
    withoutLuck();
    press("txtMcB1");
    EXPECT_FALSE(find("txtMcB1"));
}

// His list holds what he says to her heart: as an old friend while she is married to another, else by how close they
// are.
TEST_F(Friends, WhatHeSaysToHerHeartKeepsToFriendshipWhileSheIsMarried) {
    const Person man = know(2);
    const IdList said = man->getBBArray();
    // The table below indexes three rows: 0 for the married woman's friend, 1 for a relationship
    // of 20 or 60, and 2 for one of 90.
    ASSERT_EQ(said.size(), 3U);
    // A row may hold several variants, and whichever he picks is right.
    const auto saysOneOf = [this](int row) {
        const auto variants = MessageParameter(row).getArrayInfoID();
        return std::any_of(variants.begin(), variants.end(), [this](const auto& line) { return topWindowSays(line); });
    };
    const struct {
        bool married;
        int relationship;
        int row;
    } cases[] = {
        {false, 20, said[1]}, {false, 60, said[1]}, {false, 90, said[2]}, {true, 20, said[0]}, {true, 90, said[0]}};
    for (const auto& heart : cases) {
        // Marries her once, at the first married case. The loop never undoes it, so unmarried
        // cases must stand first in the table.
        if (heart.married && !valueOf(Attr::Married)) husband();
        setValue(man->getType8(), heart.relationship);
        // All cases run in one month, in which he would speak only once, so his count is cleared
        // before each.
        man->bbNum = 0;
        visit(man);
        press("onOK");
        EXPECT_TRUE(saysOneOf(heart.row)) << heart.married << " " << heart.relationship;
        if (heart.married) {
            EXPECT_FALSE(saysOneOf(said[2])) << heart.relationship;
        }
        dismissUntil();
    }
}

// What a husband says of the children goes by the years since the latest birth, which the workbook keeps itself.
TEST_F(Friends, HisWordsOfTheChildrenGoByTheYoungestChildsYears) {
    constexpr int kYearsSinceTheLatestBirth = 127;
    husband();
    child(1, 0);
    const int home = findActivity(ActivityType::Property, [](const WrokParameter& item) { return item.isHome(); });
    // The home, health and mood are the same for all cases, so that only her age and the child's
    // years decide the row.
    gameData().userWrokList.push_back(std::make_shared<WrokParameter>(home));
    setValue(Attr::Health, 80);
    setValue(Attr::Mood, 80);
    // Chooses the sheet for the whole class, so it has to come before both static lookups in the
    // loop.
    ChildChatParameter::setSheetsID(Sheet::HusbandTalk);
    const struct {
        int age;
        int youngest;
        int row;
    } cases[] = {{28, 0, 8},  {28, 4, 9},  {33, 2, 11},  {33, 0, 12},
                 {43, 8, 17}, {43, 2, 18}, {58, 20, 23}, {58, 10, 24}};
    for (const auto& said : cases) {
        // The counter is written after the date, so that it holds the case's number when the line
        // is chosen.
        setDate(said.age, 5);
        setValue(kYearsSinceTheLatestBirth, said.youngest);
        EXPECT_EQ(ChildChatParameter::getMaryString(gameData()), ChildChatParameter::getMsgIDString(said.row))
            << said.age << " " << said.youngest;
    }
}

}  // namespace
