/*
 * Drives the game's windows as a player would, with taps, drags and passing time, and checks what
 * the screen and the saved life then hold. The fixture gives each test the same fresh life; a test
 * opens windows through windows() or the scene's own buttons, lets time pass with settle() or
 * advance(), and reads the window layer, the texts or the bounds of what is drawn. Positions are
 * taken as global bounds, so parts of different windows can be compared directly. Order matters
 * throughout: a spot has to be measured while its button still stands, and one window has to be
 * dismissed before the next is looked up by the same part names.
 */
#include "framework/helpers/TxtColor.h"
#include "life/managers/AEventManage.h"
#include "life/managers/EffectManage.h"
#include "life/managers/RoleManage.h"
#include "life/records/EventParameter.h"
#include "life/records/MenuParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/Rows.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/Shared.h"
#include "life/windows/Skins.h"
#include "life/windows/WindowLayer.h"
#include "runtime/core/Environment.h"
#include "runtime/core/Scheduler.h"
#include "runtime/text/Html.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextLayout.h"
#include "screens/icons/EffectIcon.h"
#include "screens/scenes/GameLayer.h"
#include "screens/scenes/UILayer.h"
#include "screens/scenes/WindowsLayer.h"
#include "tests/support/PlayTest.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

using namespace life;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Windows : public PlayTest {
protected:
    // Month 5 is the month ATickedReminderStaysAway counts from: it expects 5 after the refusal
    // and 6 after going on.
    void SetUp() override { beginLifeAt(30, 5, 100000); }

    // Gives the y of each child of the UI layer in child order. It does not filter by type, so it
    // serves only while toasts are the layer's sole children; the expectation of an empty list
    // after they fade relies on that too.
    static std::vector<double> toastPlaces() {
        std::vector<double> places;
        for (const auto& toast : screens::GameLayer::instance().myUILayer->childList()) places.push_back(toast->y());
        return places;
    }
};

// Both callbacks append to one string, so the single comparison at the end catches a wrong order
// as well as an answer given twice.
TEST_F(Windows, TheNewestDialogTakesTheTapsAndEachAnswersOnce) {
    std::string answers;
    windows().addYesNoWinString("下面", "", [&] { answers += "lower "; });
    windows().addClickInfo("上面", [&] { answers += "upper "; });
    settle();
    // The lower dialog's button is already there, but the box above it has to keep the tap from
    // reaching it.
    EXPECT_FALSE(canTap("onOK"));

    // The corner lies away from any button: a tap there is enough to close the upper box. The
    // second tap comes before any time has passed, and must neither answer the upper box again nor
    // fall through to the lower dialog.
    tapAt({10, 10});
    tapAt({10, 10});
    settle();
    // The spot is measured once, because after the first of the two taps the dialog is on its way
    // out and its button may no longer be found.
    const auto button = find("onOK")->globalBounds();
    for (int taps = 0; taps < 2; ++taps) tapAt({button.x + 40, button.y + 20});
    settle();
    EXPECT_EQ(answers, "upper lower ");
    EXPECT_EQ(topWindow(), "");
    // An empty optional is read as 1 and passes. A value of 0 would mean that work is still due at
    // once, for instance from an animation that was never stopped.
    EXPECT_GT(runtime::Scheduler::instance().idleMilliseconds().value_or(1), 0) << "the game sleeps again";
}

TEST_F(Windows, ToastsStackLetTapsThroughAndStartAfreshInTheNextScene) {
    // Four calls leave three toasts, since the empty text makes none and takes no place. The first
    // stands at -160 and each later one 60 higher, so the third is at -160 - 2 * 60 = -280.
    for (const char* text : {"一", "", "二", "三"}) windows().addInfo(text);
    EXPECT_THAT(toastPlaces(), ElementsAre(-160, -220, -280));
    EXPECT_TRUE(canTap("onFriend"));
    advance(2100);
    EXPECT_THAT(toastPlaces(), IsEmpty());

    // This toast is still up when the scene changes. If it kept its place in the stack, the next
    // one would start at -220 instead of -160.
    windows().addInfo("四");
    tap("onHome");
    tap("onPlay");
    windows().addInfo("五");
    EXPECT_THAT(toastPlaces(), ElementsAre(-160));
}

// As a purchase is told in a box, its gain rises in a toast; the toast keeps off the box's button while it waits.
TEST_F(Windows, AToastOverABoxLeavesItsButtonClear) {
    windows().addClickInfo("购买成功: VIP券+10");
    settle();
    // The button is measured after settle(), when the box has come to rest, so one reading serves
    // for the whole loop; the toast moves and is measured anew at each step.
    const auto button = find("btn/onExit")->globalBounds();
    windows().addInfo("VIP券+10");
    // Eleven readings, from 0 to 1000 ms. The toast has to live through the last of them, since
    // back() needs a child to return.
    for (int tenth = 0; tenth <= 10; ++tenth) {
        const auto toast = screens::GameLayer::instance().myUILayer->childList().back()->body().globalBounds();
        EXPECT_FALSE(toast.intersects(button)) << "after " << tenth * 100 << " ms: toast from " << toast.y << " to "
                                               << toast.bottom() << ", button from " << button.y;
        advance(100);
    }
}

// The first press of onNext raises a question instead of passing the month. The tick a1 is set and
// the question then refused, so the month stays at 5; the second press reaches 6 with nothing
// answered in between, which shows that the tick counts even when the answer was no.
TEST_F(Windows, ATickedReminderStaysAway) {
    press("onNext");
    press("a1");
    press("onNO");
    EXPECT_EQ(gameData().month, 5);
    press("onNext");
    EXPECT_EQ(gameData().month, 6);
}

TEST_F(Windows, AListScrollsToItsLastRowWithoutTappingAny) {
    openMenu(MenuId::Work);
    // The name comes from the last id of the menu's own list, so the test follows the data when
    // jobs are added.
    const auto lastJob = WrokParameter(MenuParameter(MenuId::Work).getArrayID().back()).getName1();
    // The last row has to start out of sight, or the scrolling below would prove nothing.
    EXPECT_FALSE(sees(lastJob));
    // Each stroke moves the finger up by 620 - 280 = 340 pixels, so five allow up to 1700 pixels
    // of travel.
    for (int strokes = 0; strokes < 5; ++strokes) {
        drag({240, 620}, {240, 280});
        settle();
    }
    // A drag taken for a tap would have opened a row's window on top of the list.
    EXPECT_EQ(topWindow(), "Win1UI");
    EXPECT_TRUE(canTapText(lastJob));
    // Strokes beyond the end must not pull the rows further up: the bottom edge rests at 650, give
    // or take a pixel.
    EXPECT_NEAR(find("infoTxt")->parent()->globalBounds().bottom(), 650, 1);
}

// Of two lists of her belongings, the lower would still offer what was sold in the upper.
TEST_F(Windows, ADoubleTapOpensOneList) {
    const auto& open = screens::ViewBody::windowsLayer().childList();
    // Both taps go to the spot measured beforehand, as the second has to land there even while the
    // list is already opening.
    const auto button = find("onWrok")->globalBounds();
    for (int taps = 0; taps < 2; ++taps) tapAt({button.x + 20, button.y + 20});
    settle();
    EXPECT_EQ(open.size(), 1u);

    tap("btn/onExit");
    // A fixed 300 ms is used rather than settle(), so the button must be free again by then
    // whether or not the list has finished leaving.
    advance(300);
    EXPECT_TRUE(canTap("onWrok")) << "a list that leaves holds no taps back";
}

// The boxes and dialogs share one card, so what lies beneath does not show around the one on top.
TEST_F(Windows, ABoxOverAnotherCoversItWhole) {
    const std::string longText(60, 'x');
    // The order is part of the test: short texts follow long ones, so a card that shrank to fit
    // its text would leave the longer one below it showing at the edges.
    const std::vector<std::function<void()>> openers{
        [&] { windows().addYesNoWinString("下面", longText); },
        [&] { windows().addClickInfo("短"); },
        [&] { windows().addClickInfo4(longText + longText); },
        [&] { windows().addClickTitleInfo("标题", "短"); },
        [&] { windows().addClickInfoSetUI("短", 6); },
        [&] { windows().addYesNoWin3(std::make_shared<YesNoData>(), {}); },
    };
    for (const auto& open : openers) open();
    settle();
    const auto stack = screens::GameLayer::instance().myWindowsLayer->childList();
    ASSERT_EQ(stack.size(), openers.size());
    // Takes the card as the smallest rectangle around its four named parts. The optional starts
    // empty so that the first part stands alone; uniting it with a default rectangle would stretch
    // the card towards that rectangle.
    const auto cardOf = [](const framework::View& window) {
        const auto& view = dynamic_cast<const screens::ViewBody&>(window);
        std::optional<runtime::Rect> card;
        for (const char* part : {"head", "panel", "foot", "btn"}) {
            const auto bounds = view.getMc(part).globalBounds();
            card = card ? card->united(bounds) : bounds;
        }
        return *card;
    };
    // Each window is compared with the one directly beneath it, so the count starts at 1. Half a
    // pixel of slack on each side absorbs rounding in the bounds.
    for (std::size_t upper = 1; upper < stack.size(); ++upper) {
        const auto below = cardOf(*stack[upper - 1]);
        const auto above = cardOf(*stack[upper]);
        EXPECT_TRUE(stack[upper - 1]->filters().empty()) << "the lower one is drawn as it is";
        EXPECT_LE(above.x, below.x + 0.5) << upper;
        EXPECT_LE(above.y, below.y + 0.5) << upper;
        EXPECT_GE(above.right(), below.right() - 0.5) << upper;
        EXPECT_GE(above.bottom(), below.bottom() - 0.5) << upper;
    }
}

// The rewarded adverts' notices stand above the scene with no veil: the screen stays as bright, and only the box
// itself takes the tap that closes it.
TEST_F(Windows, AnAdvertNoticeHasNoVeil) {
    life::Scenes::instance().showNotice(std::make_shared<TapBox>("请稍候", Skin::Box));
    settle();
    std::shared_ptr<runtime::TextField> notice;
    // The notice is looked for among the text fields on the screen by its words, not in the window
    // layer.
    for (const auto& field : fields()) {
        if (field->text() == "请稍候") notice = field;
    }
    ASSERT_NE(notice, nullptr);
    const runtime::Sprite* box = nullptr;
    // Climbs from the words to the nearest ancestor that owns a child named btn, which is taken to
    // be the box itself.
    for (const runtime::DisplayObject* each = notice->parent(); each && !box; each = each->parent()) {
        const auto* sprite = dynamic_cast<const runtime::Sprite*>(each);
        if (sprite && sprite->child<runtime::DisplayObject>("btn")) box = sprite;
    }
    ASSERT_NE(box, nullptr);
    // Looks at the box and then its parent, and stops there. Only the first child of each is
    // measured, because children are drawn in order and a shade would have to lie at the bottom.
    for (const auto* each = static_cast<const runtime::DisplayObject*>(box); each; each = each->parent()) {
        const auto* sprite = dynamic_cast<const runtime::Sprite*>(each);
        if (!sprite || sprite->children().empty()) continue;
        const auto bounds = sprite->children().front()->globalBounds();
        // Both sides must reach the size of the 480 by 800 screen to count as a shade, so a wide
        // but low panel passes.
        EXPECT_FALSE(bounds.width >= 480 && bounds.height >= 800) << "a shade under the notice";
        if (each == box->parent()) break;
    }
    tapAt({10, 790});
    settle();
    EXPECT_TRUE(sees("请稍候")) << "a tap beside the box leaves it";
    tapText("请稍候");
    settle();
    EXPECT_FALSE(sees("请稍候"));
}

// A window shows what the rules wrote: a title's two blanks, an empty line between costs and gains or between two
// answers, the blank that leads an award line.
TEST_F(Windows, WindowsShowTheirTextsAsTheyStand) {
    // Reads the markup the field was given, not what is drawn, so that blanks and line breaks are
    // compared character by character. A part with this name must be on the screen, and must be a
    // text field, or the cast throws.
    const auto htmlOf = [&](std::string_view name) {
        return dynamic_cast<const runtime::TextField&>(*find(name)).htmlText();
    };
    windows().addYesNoWinString("买下  老街小单间", "消耗存款:400\r\r增加会计证:10");
    EXPECT_EQ(htmlOf("txt1"), "买下  老街小单间");
    EXPECT_EQ(htmlOf("txt2"), "消耗存款:400\r\r增加会计证:10");
    // Closing each window before the next opens makes sure that the txt2 or txt4 read next belongs
    // to the new window.
    dismissUntil();

    auto model = std::make_shared<YesNoData>();
    model->txt1 = "题";
    model->txt2 = "她想了想。";
    model->txt4 = "A:  去\r\rB:  不去";
    windows().addYesNoWin3(model, {});
    EXPECT_EQ(htmlOf("txt4"), "A:  去\r\rB:  不去");
    dismissUntil();

    windows().addClickInfo("她笑了。\r 心情+3");
    EXPECT_EQ(htmlOf("txt2"), "她笑了。\r 心情+3");
    dismissUntil();
    windows().addClickTitleInfo("月薪", "\r    月薪:3805");
    EXPECT_EQ(htmlOf("txt2"), "\r    月薪:3805");
}

// After the right answer of a choice the offer shows its title, the gains and what followed as its body, and its two
// buttons; nothing else is written on it.
TEST_F(Windows, AnAdvertOfferAfterAChoiceShowsItsTitleAndBodyAndPrizesOnlyForGains) {
    // Walks the event ids upwards from 1 and stops at the first fitting row or the first id
    // without a row, so the ids must run without gaps. When nothing fits, the id past the end is
    // returned, and the caller has to check exists().
    const auto firstOf = [](auto&& fits) {
        EventParameter row(1);
        while (row.exists() && !fits(row)) ++row.id;
        return EventParameter::getData(row.id);
    };
    // Child and proposal events and rows with an Unlocks entry are passed over, so that the event
    // found leads straight from its answer to the offer.
    const auto choice = firstOf([](const EventParameter& row) {
        return row.getType5() == EventForm::Choice && row.getType23() == EventAdvert::DoubleGains &&
               !row.isTypeArray({EventType::Child, EventType::Proposal}) && !row.isSheet(EventCol::Unlocks);
    });
    ASSERT_TRUE(choice->exists());
    AEventManage::instance().runEvent(choice);
    settle();
    // The right answer is the one that leads to the offer; it stands at either place.
    press(choice->isSelectOK(Answer::Ok) ? "btn/onOK" : "btn/onNO");
    EXPECT_EQ(topWindow(), Skin::AdvertOffer);
    std::vector<std::string> shown;
    // Hidden or empty fields are left out, and the comparison below takes the full list: one more
    // visible text than the five named would fail it.
    for (const auto& field : topWindowFields()) {
        if (field->shows() && !field->text().empty()) shown.push_back(field->text());
    }
    // The body is the award list, one line break, and then what the event tells.
    const std::string body = choice->awardListString + "\r" + choice->getYesNoInfo();
    EXPECT_THAT(shown, UnorderedElementsAre("恭喜获得以下收益", body, "翻倍", "知道了", "需要观看一段广告"));
    EXPECT_EQ(find("mendMc"), nullptr) << "an offer of gains shows its prizes";
    EXPECT_THAT(textFaults(), IsEmpty());
    // The first offer has to go, as the checks on the second look up the same window name and the
    // same mendMc.
    windows().closeAllWindows();
    settle();

    const auto rescue = firstOf([](const EventParameter& row) {
        return row.getType5() == EventForm::AdvertOffer && row.getType23() == EventAdvert::RescueMarriage;
    });
    ASSERT_TRUE(rescue->exists());
    // The offer to save a marriage concerns a particular person, so the role is attached to the
    // event before it is handed over.
    rescue->myFriendParameter = roleManage().addRole(kMan);
    roleManage().addAdAward(rescue);
    settle();
    EXPECT_EQ(topWindow(), Skin::AdvertOffer);
    EXPECT_NE(find("mendMc"), nullptr) << "a marriage to be saved is no prize";
}

TEST_F(Windows, AnEmptyDiaryShowsItsRuledPage) {
    // The count is raised directly instead of by playing a month, so the broadcast that tells the
    // screen about it is sent by hand.
    ++gameData().months;
    broadcastStateChange();
    EXPECT_NE(find("emptyMc"), nullptr);
    auto entry = std::make_shared<MessageParameter>(1);
    entry->txtTitle = "写下的第一行";
    // No broadcast follows here: adding the entry has to refresh the page and take the empty one
    // away by itself.
    gameData().addRiJi(entry);
    EXPECT_TRUE(sees("写下的第一行"));
    EXPECT_EQ(find("emptyMc"), nullptr);
}

// A wish list writes each line after four blanks and a green mark: the mark stands on the dark column, and the words
// begin on the light ground just past it.
// The green marks and the black or red words lie on one ground, and an outline lets the words read on it.
TEST_F(Windows, AWishListStandsWholeOnOneGroundWithItsWordsEdged) {
    using framework::TxtColor;
    const std::string mark = TxtColor::getG("    ->");
    const std::string wishes = mark + TxtColor::getR("小满好感:90") + "\r" + mark + TxtColor::getHZ("健康:50") + "\r";
    const std::vector<std::function<void()>> openers{
        [&] { windows().addClickInfoWin4({.txt2 = wishes, .txt3 = "他要的从来不多。"}, 51); },
        [&] { windows().addClickInfo5(wishes); },
    };
    for (const auto& open : openers) {
        open();
        settle();
        const auto& view =
            dynamic_cast<const screens::ViewBody&>(*screens::ViewBody::windowsLayer().childList().back());
        const auto& text = *view.findTxt("txt2");
        // The glyph positions below are added to the field's left edge, which the test relies on
        // only for text aligned to the left.
        ASSERT_EQ(text.style().align, runtime::TextAlign::Left) << view.className();
        EXPECT_GT(text.style().outlineWidth, 0) << view.className();
        const auto& inset = view.getMc("inset");
        ASSERT_EQ(inset.children().size(), 1U) << view.className() << ": one ground for marks and words";
        const auto ground = inset.globalBounds();
        // Lays the same markup out again with the field's own style and width, to learn where each
        // glyph falls.
        const auto layout = runtime::TextLayout::of(runtime::parseHtml(text.htmlText()), text.style(), text.width());
        int marks = 0;
        for (const auto& line : layout.lines) {
            // The wishes end in a line break, so a last line without glyphs is possible, and
            // front() and back() need at least one.
            if (line.glyphs.empty()) continue;
            const double left = text.globalBounds().x;
            EXPECT_GE(left + line.glyphs.front().x, ground.x) << view.className();
            EXPECT_LE(left + line.glyphs.back().x + line.glyphs.back().advance, ground.right()) << view.className();
            // Counts glyphs after the markup has been parsed, so the brackets of the tags do not
            // add to the number; two wishes give two arrow heads.
            marks += static_cast<int>(std::ranges::count(line.glyphs, U'>', &runtime::TextLayout::Glyph::code));
        }
        EXPECT_EQ(marks, 2) << view.className();
        dismissUntil();
    }
}

// Each entry comes after a break, the first too, and keeps the blanks its lines begin with.
TEST_F(Windows, TheDiaryNumbersEachEntryAfterABreak) {
    ++gameData().months;
    // The second entry starts with two blanks, which must survive behind its number.
    for (const char* line : {"去了海边。", "  月薪:3805"}) {
        auto entry = std::make_shared<MessageParameter>(1);
        entry->txtTitle = line;
        gameData().addRiJi(entry);
    }
    const auto& diary = dynamic_cast<const runtime::TextField&>(*find("txt1"));
    const std::string dot = framework::TxtColor::getG(".");
    // Every entry is a break, its number, a green dot and its title, so the text opens with a
    // break and has none at the end.
    EXPECT_EQ(diary.htmlText(), "\r1" + dot + "去了海边。\r2" + dot + "  月薪:3805");
    EXPECT_TRUE(sees("去了海边。"));
}

TEST_F(Windows, ANoticeThatGoingHomeStoppedInItsExitCanStillBeClosed) {
    // The tap starts the notice closing, and going home follows with no time in between, so it
    // interrupts the exit halfway.
    life::Scenes::instance().showNotice(std::make_shared<TapBox>("请稍候", Skin::Box));
    tapText("请稍候");
    screens::GameLayer::instance().onBackHome();
    settle();
    // The spot is measured after settle(), as the notice has to be back at rest and within reach
    // for the second tap.
    const auto text = find("txt2")->globalBounds();
    tapAt({text.x + 20, text.y + 20});
    settle();
    EXPECT_FALSE(sees("请稍候"));
}

TEST_F(Windows, OnlyTheRightListsHaveTheirExtraButtons) {
    for (const std::string button : {"onGold", "onFriend", "onWrok", "onGame", "onMore", "onStore"}) {
        press(button);
        // Comparing with the button's name checks both ways at once: the extra button is there in
        // its own list and absent from the other five.
        EXPECT_EQ(canTap("onHelp1"), button == "onFriend") << button;
        EXPECT_EQ(canTap("vipMc"), button == "onStore") << button;
        EXPECT_THAT(textFaults({"txt1"}), IsEmpty()) << button;
        dismissUntil();
    }
}

TEST_F(Windows, AMenuRowsFigureFollowsItsNameAsTheRecordWritesIt) {
    press("onGold");
    // The figure follows the name with nothing between them; a life that has just begun shows 0.
    EXPECT_TRUE(sees(MenuParameter(MenuId::Rental).getName1() + "0")) << describe();
}

TEST_F(Windows, AGiftThatIsUsedUpIsLocked) {
    // The submenu is found by the type of its first row, so neither its id nor the gift's name is
    // fixed in the test.
    const int gifts = findActivity(ActivityType::SubMenu, [](const WrokParameter& row) {
        return row.getMenuList().front()->isType(ActivityType::Gift);
    });
    const auto gift = WrokParameter(gifts).getMenuList().front()->getName1();
    openActivity(gifts);
    // Two gifts are given, and pressRow has to succeed both times; only the third press finds the
    // row locked and throws. Dismissing down to Win1UI keeps the list open for the next round.
    for (int given = 0; given < 2; ++given) {
        pressRow(gift);
        press("btn/onOK");
        dismissUntil("Win1UI");
    }
    EXPECT_THROW(pressRow(gift), DriverError);
}

TEST_F(Windows, ACharityRowCountsDownAndThenRefuses) {
    // Takes the first role that counts as a boyfriend. The search has no upper end, so the data
    // must hold one.
    int role = 1;
    while (!FriendParameter::getData(role)->isBoyFriend()) ++role;
    const auto giver = roleManage().addRole(role);
    giver->addGiftAward();
    gameData().gameModel = GameMode::HighSociety;
    // Windows that came up on the way are cleared first, so that the menu opens over the bare
    // scene.
    settle();
    dismissUntil();

    openMenu(MenuId::Gifts);
    // The one gift added above shows as x1, giving it leaves x0, and a further tap on the row
    // brings only the refusal.
    EXPECT_THAT(textOf("infoTxt"), testing::EndsWith("x1"));
    pressRow(giver->getName1());
    press("onOK");
    EXPECT_THAT(textOf("infoTxt"), testing::EndsWith("x0"));
    tapText(giver->getName1() + ":");
    EXPECT_TRUE(sees("没有了。"));
}

// The icons drop over the box, its words too, from above its top edge and anywhere across the screen; each hop lands
// up to 100 pixels to either side, even off the screen.
TEST_F(Windows, CelebrationIconsFallOverTheBoxFromAboveIt) {
    const auto box = windows().addClickInfo("生日快乐");
    const auto& view = dynamic_cast<const screens::ViewBody&>(*screens::ViewBody::windowsLayer().childList().back());
    EffectManage::instance().addEffectListID(1, *box);
    const auto& layers = view.body().children();
    // The place among the body's children is the drawing order, so a higher index lies on top.
    const auto layerOf = [&](const runtime::DisplayObject* object) {
        return std::find_if(layers.begin(), layers.end(), [&](const auto& layer) { return layer.get() == object; }) -
               layers.begin();
    };
    // The box has other children besides, so the icons are picked out by their type, afresh at
    // each call.
    const auto iconsOf = [&] {
        std::vector<const screens::EffectIcon*> icons;
        for (const auto& child : view.childList()) {
            if (const auto* icon = dynamic_cast<const screens::EffectIcon*>(child.get())) icons.push_back(icon);
        }
        return icons;
    };
    ASSERT_EQ(iconsOf().size(), 10U);
    for (const auto* icon : iconsOf()) {
        EXPECT_GT(layerOf(&icon->body()), layerOf(view.findTxt("txt2"))) << "over the words of the box";
        EXPECT_EQ(icon->alpha(), 1);
        EXPECT_GE(icon->x(), 0);
        EXPECT_LT(icon->x(), 480);
        EXPECT_LE(icon->y(), 0);
        EXPECT_GT(icon->y(), -300);
    }

    const auto second = windows().addClickInfo("新年快乐");
    const auto& lower = view;
    const auto& upper = dynamic_cast<const screens::ViewBody&>(*screens::ViewBody::windowsLayer().childList().back());
    // Makes sure that back() now gives the second box and not the one whose icons were checked
    // above.
    ASSERT_NE(&upper, &lower);
    // The start is 10 pixels from the right edge of the 480 pixel screen, so a hop of more than 10
    // pixels to the right leaves it. Emitting the signal directly fixes that start, and forty
    // icons make it likely that at least one goes that way.
    constexpr double kStart = 470;
    for (int icon = 0; icon < 40; ++icon) second->iconDropped.emit(1, kStart, 0);
    bool leftTheScreen = false;
    // Within 0.9 s every icon is still on its first hop, which keeps within reach of its bend.
    for (int step = 0; step < 9; ++step) {
        advance(100);
        for (const auto& child : upper.childList()) {
            const auto* icon = dynamic_cast<const screens::EffectIcon*>(child.get());
            if (!icon) continue;
            // The flag stays set once any icon has been outside, since an icon may be back inside
            // at a later step.
            leftTheScreen = leftTheScreen || icon->x() > 480;
            EXPECT_LT(std::abs(icon->x() - kStart), 200);
        }
    }
    EXPECT_TRUE(leftTheScreen) << "a hop is not held inside the screen";
}

TEST_F(Windows, CelebrationIconsFallOffTheScreen) {
    const auto box = windows().addClickInfo("生日快乐");
    const auto& view = dynamic_cast<const screens::ViewBody&>(*screens::ViewBody::windowsLayer().childList().back());
    // The box's own children are counted first, so the wait ends only when all ten icons have been
    // removed and nothing else has.
    const auto bare = view.childList().size();
    EffectManage::instance().addEffectListID(1, *box);
    EXPECT_EQ(view.childList().size(), bare + 10);
    waitUntil([&] { return view.childList().size() == bare; }, 60000);
}

TEST_F(Windows, AMiniGameThatCannotBeLoadedGivesTheLifeBack) {
    expectErrors();
    // Leads the loader to a folder that is not there, so each launch fails.
    runtime::Environment::instance().packageFolder /= "missing";
    for (std::size_t launches = 1; launches <= 2; ++launches) {
        windows().addGameView();
        broadcastStateChange();
        // While the game is being launched the life's screen is gone, so its button cannot be
        // found.
        EXPECT_EQ(find("onNext"), nullptr);
        settle();
        // One error for each launch: a failure that was remembered would leave the count at 1 the
        // second time.
        EXPECT_EQ(errors.size(), launches) << "each launch tries again";
        pressText("小游戏没能打开");
        EXPECT_TRUE(canTap("onNext"));
    }
}

TEST_F(Windows, SoDoesOneThatLacksAFileOfItsOwnAndItOpensOnceTheFileIsBack) {
    namespace fs = std::filesystem;
    expectErrors();
    // This is a reference to the setting itself, so assigning the copy to it further down moves
    // the game over to the copy. The files must be copied before that, while it still names the
    // real package.
    fs::path& package = runtime::Environment::instance().packageFolder;
    const fs::path copy = fs::path(dataFolder()) / "package";
    fs::create_directories(copy / "assets");
    fs::copy(package / "GV1.movie", copy);
    fs::copy(package / "assets/game1", copy / "assets/game1", fs::copy_options::recursive);
    package = copy;

    // The names are gathered before any file is moved, as renaming during the walk would disturb
    // it. The movie lies outside assets and is therefore not among them.
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(copy / "assets")) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file);
        // Only one file is away at a time, so each failed launch is owed to that file alone; it
        // waits outside assets until it is put back.
        fs::rename(file, copy / "aside");
        windows().addGameView();
        advance(1000);
        pressText("小游戏没能打开");
        EXPECT_TRUE(canTap("onNext"));
        fs::rename(copy / "aside", file);
    }
    windows().addGameView();
    advance(1000);
    EXPECT_TRUE(sees("得分"));
    // One error for each missing file, and none from the last launch, when the package is whole
    // again.
    EXPECT_EQ(errors.size(), files.size());
}

}  // namespace
