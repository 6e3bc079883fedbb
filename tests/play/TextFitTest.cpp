/*
 * Measures the workbook's texts in the fields that show them, under the worst conditions a life
 * offers. Most tests walk the rows of a sheet, open the window for each row and hand it to
 * checkAndClose(), which visits all visible fields and clears the layer for the next one. Where
 * one field serves many rows, sendThrough() or a loop keeps that field and changes only its text.
 * All measuring ends in expectFit(), which remembers the texts it has reported.
 */
#include <set>

#include "life/managers/AEventManage.h"
#include "life/managers/CJManage.h"
#include "life/managers/DataManage.h"
#include "life/managers/RoleManage.h"
#include "life/managers/StoreManage.h"
#include "life/records/CJParameter.h"
#include "life/records/EventParameter.h"
#include "life/records/GiftParameter.h"
#include "life/records/MenuParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/Rows.h"
#include "life/records/SXParameter.h"
#include "life/records/WrokParameter.h"
#include "life/state/SystemData.h"
#include "life/windows/Skins.h"
#include "life/windows/WindowLayer.h"
#include "runtime/core/Numbers.h"
#include "runtime/text/TextField.h"
#include "screens/scenes/WindowsLayer.h"
#include "tests/support/PlayTest.h"

namespace {

using namespace life;
using namespace support;
using runtime::TextField;
using runtime::toText;

// The smallest size to which a field may shrink its text before it counts as a failure.
constexpr double kSmallestLegible = 16;
constexpr double kFortune = 9'999'999'999;
// Eight characters, the length to which the naming window cuts a typed name.
constexpr char kLongestName[] = "欧阳慕容栀宁听澜";

/// A record for each row of the sheet that has a name.
template <class Record>
std::vector<std::shared_ptr<Record>> every() {
    // One record walks down the sheet by having its id raised, and each row that counts is fetched
    // as an object of its own. A row counts if it has a type other than 0 or a name. An empty
    // result is a failure, since the loops over it would otherwise pass without checking anything.
    std::vector<std::shared_ptr<Record>> records;
    for (Record row(1); row.exists(); ++row.id) {
        if (row.getType() != 0 || row.isSheet(Col::Name)) records.push_back(Record::getData(row.id));
    }
    EXPECT_FALSE(records.empty());
    return records;
}

/// The forms in which a text would name an attribute that the sheets hide from condition texts: the story's own flags
/// and counters, which she never reads.
const std::vector<std::string>& hiddenAttributeTexts() {
    // Built at the first call and shared by all later ones, because expectFit() asks for it with
    // each text.
    static const std::vector<std::string> forms = [] {
        std::vector<std::string> all;
        for (SXParameter attribute(1); attribute.exists(); ++attribute.id) {
            const std::string& name = attribute.getName1();
            // A nameless attribute has to be left out: its forms would shrink to pieces such as a
            // space and a plus sign, which ordinary texts contain.
            if (attribute.isShowTJ() || name.empty()) continue;
            for (const char* verb : {"增加", "要求", "消耗", "条件:", "->"}) all.push_back(verb + name + ":");
            // The space in front and the sign behind keep the name from matching inside a longer
            // one.
            for (const char* sign : {"+", "-"}) all.push_back(" " + name + sign);
        }
        return all;
    }();
    return forms;
}

/// Sends the workbook's texts through the fields that show them, in a life with the longest name and a vast fortune.
/// None may need scrolling, shrink until it is hard to read, lack a glyph, or name a hidden attribute.
class TextFit : public PlayTest {
protected:
    void SetUp() override {
        beginLifeAt(30, 5, kFortune);
        // Written straight into the state and not typed, so the life has its longest name before
        // the first window is measured.
        gameData().name = kLongestName;
        setValue(Attr::Popularity, 99'999'999);
    }

    // Both the size and the hidden names go through one set, so a text that several windows share
    // is reported once in a test. The insertion stands behind the && so that only failing texts
    // enter the set. Missing glyphs bypass it and are reported each time.
    void expectFit(const TextField& field, const std::string& where) {
        if (field.text().empty()) return;
        const bool fits = !field.isCutOff() && field.smallestSize() >= kSmallestLegible;
        if (!fits && reported_.insert(field.text()).second) {
            ADD_FAILURE() << where << ", " << field.name() << " at size " << field.smallestSize() << ": "
                          << field.text();
        }
        EXPECT_EQ(field.missingGlyphs(), "") << where;
        for (const std::string& hidden : hiddenAttributeTexts()) {
            if (field.text().find(hidden) != std::string::npos && reported_.insert(field.text()).second) {
                ADD_FAILURE() << where << ", " << field.name() << " names a hidden attribute: " << field.text();
            }
        }
    }

    /// Every field within the object, also those of rows that are scrolled out of sight.
    void expectAllFit(const runtime::DisplayObject& object, const std::string& where) {
        // A hidden object ends the walk for everything below it, so a test that wants such a part
        // measured must show it first.
        if (!object.shows()) return;
        if (const auto* field = dynamic_cast<const TextField*>(&object)) expectFit(*field, where);
        if (const auto* sprite = dynamic_cast<const runtime::Sprite*>(&object)) {
            for (const auto& child : sprite->children()) expectAllFit(*child, where);
        }
    }

    void check(const std::string& where) {
        // Without an open window the walk would find no fields and pass, so that is a failure of
        // its own.
        EXPECT_NE(topWindow(), "") << where;
        expectAllFit(screens::ViewBody::windowsLayer().body(), where);
    }

    void checkAndClose(const char* sheet, int row = 0) {
        // The brackets make a string of the space and the number first; a literal cannot be added
        // to the char pointer on its left.
        check(sheet + (" " + toText(row)));
        windows().closeAllWindows();
        step();
    }

    /// Puts each text of these columns into the shown field.
    void sendThrough(std::string_view path, int sheet, std::initializer_list<int> columns) {
        const auto field = std::dynamic_pointer_cast<TextField>(find(path));
        // This assertion leaves only the helper. The calling test goes on with its next field.
        ASSERT_TRUE(field) << path;
        for (ParameterSheet row(sheet, 1); row.exists(); ++row.id) {
            for (const int column : columns) {
                field->setHtmlText(row.getSheetString(column));
                expectFit(*field, "sheet " + toText(sheet) + " row " + toText(row.id));
            }
        }
    }

private:
    // Lives as long as the fixture, which is new for each test, so a text may be reported again by
    // another test.
    std::set<std::string> reported_;
};

TEST_F(TextFit, EveryEvent) {
    // Some person has to be there for events that speak of one; the last of the list serves for
    // all.
    systemData().myFriendParameter = gameData().roleList.back();
    for (const auto& event : every<EventParameter>()) {
        event->myFriendParameter = systemData().myFriendParameter;
        const auto model = systemData().addYesNoData();
        model->myEventParameter = event;
        model->onEventInfo();
        // The event's form decides the skin, and with it the widths to measure against. A choice
        // about a child has three buttons, others two. Forms without a case of their own borrow
        // the plain dialog and get their text put in by hand.
        switch (event->getType5()) {
            case EventForm::YesNo: YesNoDialog::setClassName(Skin::YesNo); break;
            case EventForm::AdvertOffer: YesNoDialog::setClassName(Skin::AdvertOffer); break;
            case EventForm::Choice:
                YesNoDialog::setClassName(event->getType() == EventType::Child ? Skin::ThreeChoices : Skin::TwoAnswers);
                break;
            default: YesNoDialog::setClassName(Skin::YesNo); model->txt2 = event->getYesNoInfo();
        }
        // The skin is a static setting of the dialog, so it has to be chosen before this call
        // opens the window.
        windows().addYesNoDataWin(model, {});
        checkAndClose("event", event->id);
    }
}

TEST_F(TextFit, EveryMessage) {
    for (int row = 1; row < MessageParameter().getRows(); ++row) {
        const auto message = MessageParameter::getData(row);
        // A message with options is a question and has a window of its own; the rest are plain
        // boxes, measured once for each variant.
        if (message->isSheet(MessageCol::Options)) {
            systemData().myMessageParameter = message;
            const auto model = systemData().addYesNoData();
            model->onMessageInfo();
            windows().addYesNoWin3(model, {});
            checkAndClose("message", row);
            continue;
        }
        for (const auto& variant : message->getVariants(MessageCol::Text)) {
            // Three awards are added behind the text, so that it must fit together with a result
            // line and not just alone.
            const BoxText text{message->getName2(), variant + "\r 心情+10 健康+10 存款+100000"};
            if (message->getUIID() == 0)
                windows().addClickInfoWin1(text);
            else
                windows().addClickInfoWin4(text, message->getUIID());
            checkAndClose("message", row);
        }
    }
}

TEST_F(TextFit, EveryConfirmation) {
    for (const auto& activity : every<WrokParameter>()) {
        systemData().myWrokParameter = activity;
        const auto model = YesNoData::plain(activity->getBuyName(), activity->getMessageInfo());
        // The stamina cost is filled in before init(), so that the model is complete when it is
        // set up.
        model->tl = activity->getUseTL();
        model->init();
        windows().addYesNoDataWin(model, {});
        checkAndClose("activity", activity->id);
    }
    for (const auto& gift : every<GiftParameter>()) {
        // Trials and packs are shown as the shop offers them. For other gifts the sale question
        // and the description are opened together, and a single check covers both, since it walks
        // the whole layer.
        if (gift->isTypeArray({GiftKind::Trial, GiftKind::Pack})) {
            StoreManage::instance().offer(gift);
        } else {
            windows().addYesNoWinString(gift->getSellTitleString(), gift->getSellString());
            windows().addClickInfo3(gift->getInfo2());
        }
        checkAndClose("gift", gift->id);
    }
}

TEST_F(TextFit, EveryRowOfEveryList) {
    // Married first, so that the menus are measured in a life with a husband.
    husband();
    for (const auto& menu : every<MenuParameter>()) {
        if (menu->getType() == MenuType::Child) continue;
        // The list gets a single row, so a failure names exactly the menu that caused it.
        systemData().selectRows(menu->getName1(), RowList{menu});
        windows().addWin1();
        checkAndClose("menu", menu->id);
    }

    setValue(Attr::Salary, 999'999);
    for (const auto& activity : every<WrokParameter>()) {
        // Jobs and businesses are shown as her present work, the others with no work at all, so
        // that no row is measured with the work of the row before.
        gameData().wrokID = activity->isTypeArray({ActivityType::Job, ActivityType::Business}) ? activity->id : 0;
        systemData().selectRows("活动", RowList{activity});
        windows().addWin1();
        checkAndClose("activity", activity->id);
    }

    press("onMore");
    checkAndClose("attributes");
    for (const auto& gift : every<GiftParameter>()) {
        // Gives her each trial before the shop opens, so that the shop is measured with all of
        // them held.
        if (gift->getType() == GiftKind::Trial) setValue(gift->getSXID(), 1);
    }
    press("onStore");
    checkAndClose("shop");
}

TEST_F(TextFit, EveryGiftInItsLists) {
    const Person giver = know(kMan);
    // He holds the whole catalogue at once. One check is enough, as rows that are scrolled out of
    // sight are measured too.
    giver->giftList = every<GiftParameter>();
    for (const auto& gift : giver->giftList) gift->value1 = 99;
    visit(giver);
    press("onGift");
    checkAndClose("gifts");

    // The mode is set before the menu opens, which then leads to the charity list and not to his
    // gifts.
    gameData().gameModel = GameMode::HighSociety;
    openMenu(MenuId::Gifts);
    checkAndClose("charity");
}

TEST_F(TextFit, EveryProfileAndProposalHint) {
    visit(know(kMan));
    const auto profile = std::static_pointer_cast<TextField>(find("txt2"));
    for (FriendParameter member(1); member.exists(); ++member.id) {
        // The game's own year is the counter, because the profile reads it: ages 18 to 99 make 82
        // texts a person. For someone who is no friend the condition fails at once.
        for (gameData().year = 18; gameData().year < 100 && member.isFriend(); ++gameData().year) {
            profile->setHtmlText(member.getInfo1());
            // Exactly five lines: a wrapped line would make six even where it still fits.
            EXPECT_EQ(profile->numLines(), 5) << profile->text();
            expectFit(*profile, "profile");
        }
    }
    for (const auto& member : every<FriendParameter>()) {
        if (!member->isBoyFriend()) continue;
        const auto hint = member->getMaryRoleInfoObject();
        windows().addClickInfoWin4({.txt2 = hint.txt2, .txt3 = hint.txt3}, 51);
        checkAndClose("role", member->id);
    }
}

TEST_F(TextFit, EverythingThatPeopleSay) {
    visit(husband());
    // The window just opened is the last of the layer. Its bubble appears by chance in play, so it
    // is shown by hand here.
    const auto bubble = screens::ViewBody::windowsLayer().childList().back()->body().child<runtime::Sprite>("btn");
    bubble->child<runtime::Sprite>("txtMcB1")->setVisible(true);
    sendThrough("txtMcB1/txt", Sheet::HusbandTalk, {TalkCol::Line});
    press("onChat");
    // Both wordings of a question go through the same field, that for a married player and that
    // for others.
    sendThrough("txt2", Sheet::Questions, {QuestionCol::Question, QuestionCol::MarriedQuestion});
    dismissUntil();

    visit(child(ChildSex::Son, 3));
    sendThrough("msgTxt2", Sheet::ChildTalk, {TalkCol::Line});
    sendThrough("jobTxt", Sheet::Jobs, {JobCol::Name});
    dismissUntil();

    for (const auto& [sheet, column] : {std::pair{Sheet::Chats, ChatCol::FirstLine},
                                        {Sheet::Chats, ChatCol::LaterLine},
                                        {Sheet::Questions, QuestionCol::Answer},
                                        {Sheet::Questions, QuestionCol::MarriedAnswer}}) {
        for (ParameterSheet row(sheet, 1); row.exists(); ++row.id) {
            windows().addClickInfo4(row.getSheetString(column));
            checkAndClose("answer", row.id);
        }
    }
}

TEST_F(TextFit, EveryAchievementAndTheHousehold) {
    for (const auto& achievement : every<CJParameter>()) {
        // Marks the achievement as gained before its title is shown.
        gameData().cjListID[achievement->id] = 1;
        windows().addClickTitleInfo(achievement->getName1(), achievement->getTJString());
        checkAndClose("achievement", achievement->id);
    }
    // She must be old enough for what follows: at 70, a daughter of 40 was born when she was 30.
    setDate(70, 5);
    for (ParameterSheet job(Sheet::Jobs, 1); job.exists(); ++job.id) {
        // One daughter for each row of the job sheet puts every job name into the household list.
        child(ChildSex::Daughter, 40)->setSXValue(Attr::Job, job.id);
    }
    press("onCJ");
    check("book");
    press("btn/onNext");
    checkAndClose("household");
    screens::ViewBody::windowsLayer().addCJVIPWin();
    checkAndClose("coupons");
}

TEST_F(TextFit, TheSummaryWithEveryEnd) {
    // Endings come from two places, the events that end a life and the attributes that have a
    // cause of death, and are gathered here to go through one window.
    std::vector<std::string> ends;
    for (const auto& event : every<EventParameter>()) {
        if (event->isOverType()) ends.push_back(event->getYesNoInfo());
    }
    for (ParameterSheet attribute(Sheet::Attributes, 1); attribute.exists(); ++attribute.id) {
        if (attribute.isSheet(AttrCol::DeathCause)) ends.push_back(attribute.getSheetString(AttrCol::DeathCause));
    }
    setDate(100, 1);
    setValue(Attr::Marriages, 3);
    press("onSet");
    press("onRoleInfo");
    checkAndClose("summary");
    press("onCJ");
    press("btn/onUP");
    checkAndClose("book");

    // The life has to count as over before the end window opens, and each ending is stored before
    // its window reads it.
    roleManage().isOver = true;
    for (const std::string& end : ends) {
        gameData().roleOverString = end;
        windows().addGameOverWin();
        checkAndClose("end");
    }
}

TEST_F(TextFit, EveryShortfallHintAndToast) {
    for (ParameterSheet attribute(Sheet::Attributes, 1); attribute.exists(); ++attribute.id) {
        if (!attribute.isSheet(AttrCol::ShortfallHint)) continue;
        windows().addClickInfoWin2({.txt2 = attribute.getSheetString(AttrCol::ShortfallHint)});
        checkAndClose("attribute", attribute.id);
    }

    windows().addInfo("存款不足");
    step();
    const auto toast = std::static_pointer_cast<TextField>(find("txt1"));
    // The status screen's diary goes by the name txt1 as well, so the text proves that the toast
    // was found. The pointer then keeps the field alive for the loop, however long the toast
    // stays.
    ASSERT_EQ(toast->text(), "存款不足");
    for (const auto& [sheet, column] : {std::pair{Sheet::Activities, ActivityCol::Awards},
                                        {Sheet::Events, EventCol::Awards},
                                        {Sheet::Events, EventCol::WrongAwards},
                                        {Sheet::Messages, MessageCol::Awards},
                                        {Sheet::Gifts, GiftCol::Awards}}) {
        for (ParameterSheet row(sheet, 1); row.exists(); ++row.id) {
            // The cell is turned into words by the game's own function, so the text measured is
            // the one she would read.
            toast->setText(WrokParameter::getSXListString(row.getDataA(column)));
            expectFit(*toast, "awards of sheet " + toText(sheet) + " row " + toText(row.id));
        }
    }
}

TEST_F(TextFit, TheStatusScreenEveryDiaryLineAndTheSlot) {
    setDate(100, 12);
    const auto diary = std::static_pointer_cast<TextField>(find("txt1"));
    // Emptied before the walk, since a scrolling diary would count as cut off.
    diary->setText("");
    expectAllFit(*find("goldTxt")->parent(), "status");

    // The diary scrolls, so here only the glyphs count.
    for (int sheet = 0; sheet < Sheet::Count; ++sheet) {
        for (ParameterSheet row(sheet, 1); row.exists(); ++row.id) {
            std::string cells;
            // The cells of a row are joined into one text, so each row needs a single look at the
            // glyphs.
            for (int column = 0; column <= ActivityCol::Sound; ++column) cells += row.getSheetString(column);
            diary->setText(cells);
            EXPECT_EQ(diary->missingGlyphs(), "") << "sheet " << sheet << " row " << row.id;
        }
    }

    // Saved first, so that the slot shows the long name and the fortune and not an earlier state.
    gameData().saveData();
    press("onSet");
    press("onSelectRole");
    EXPECT_TRUE(sees(kLongestName));
    expectAllFit(stage(), "slots");
}

}  // namespace
