#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/data/XLSData.h"
#include "life/managers/GameAssetsManage.h"
#include "life/records/Columns.h"
#include "life/records/GiftParameter.h"
#include "life/records/Types.h"
#include "life/records/WrokParameter.h"
#include "life/state/Shared.h"
#include "life/windows/WindowLayer.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"
#include "screens/scenes/GameLayer.h"
#include "screens/scenes/WindowsLayer.h"
#include "tests/support/PlayTest.h"

namespace {

using namespace support;
using runtime::Rect;

constexpr Rect kScreen{0, 0, 480, 800};
constexpr Rect kFullCard{0, 16, 480, 768};

/// A text of so many lines of a box's width.
std::string linesOf(int count) {
    std::string text;
    for (int line = 0; line < count; ++line) text += (line ? "\r" : "") + std::string("她在海边站了一会儿。");
    return text;
}

/// The ways a box opens, each with a title and a body, or a body alone.
const std::vector<std::pair<const char*, std::function<void(const std::string&)>>>& boxes() {
    static const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> all{
        {"tap box", [](const std::string& text) { life::windows().addClickInfo(text); }},
        {"titled box", [](const std::string& text) { life::windows().addClickTitleInfo("标题", text); }},
        {"question", [](const std::string& text) { life::windows().addYesNoWinString("标题", text); }},
    };
    return all;
}

class BoxSize : public PlayTest {
protected:
    void SetUp() override { beginLifeAt(30, 5, 100000); }

    static const screens::ViewBody& topView() {
        return dynamic_cast<const screens::ViewBody&>(*screens::ViewBody::windowsLayer().childList().back());
    }

    /// The card of the topmost box: its head, its middle and its foot.
    static Rect cardOfTop() {
        const auto& box = topView();
        Rect card;
        for (const char* part : {"head", "panel", "foot"}) card = card.united(box.getMc(part).globalBounds());
        return card;
    }

    /// All that a window's own clip draws, without its veil. Its lists, which are views of their own, lie within it,
    /// and their areas reach across the screen.
    static Rect drawnArea(const screens::ViewBody& window) {
        std::set<const runtime::DisplayObject*> views;
        for (const auto& view : window.childList()) views.insert(&view->body());
        Rect area;
        for (const auto& part : window.body().children()) {
            const auto bounds = part->globalBounds();
            const bool isVeil = bounds.width >= kScreen.width && bounds.height >= kScreen.height;
            if (part->visible() && !isVeil && !views.contains(part.get())) area = area.united(bounds);
        }
        return area.intersection(kScreen);
    }

    /// No line is cut at the side, and a box scrolls its words only when it is a full card.
    void expectNoTextCut(const std::string& where) const {
        const bool full = cardOfTop().height >= kFullCard.height - 1;
        for (const auto& field : topWindowFields()) {
            EXPECT_TRUE(full ? !field->isCutOffSideways() : !field->isCutOff()) << where << ": " << field->text();
        }
    }

    /// The card lies within the full card, and every button of the box lies whole within it.
    void expectOnTheScreen(const std::string& where) const {
        const auto card = cardOfTop();
        EXPECT_GE(card.y, kFullCard.y - 0.5) << where;
        EXPECT_LE(card.bottom(), kFullCard.bottom() + 0.5) << where;
        int buttons = 0;
        for (const auto& button : topView().getMc("btn").children()) {
            if (!button->visible()) continue;
            ++buttons;
            const auto bounds = button->globalBounds();
            EXPECT_TRUE(card.united(bounds) == card) << where << ": " << button->name() << " sticks out of the card";
        }
        EXPECT_GT(buttons, 0) << where;
    }

    /// The field of the box that holds its words.
    static runtime::TextField& wordsOfTop() {
        auto* words = topView().findTxt("txt2");
        if (!words) throw std::runtime_error("the box has no words");
        return *words;
    }

    /// Its words scroll to their end by wheel and back by drag, and the box stays open.
    void expectWordsScroll(const std::string& where) const {
        auto& words = wordsOfTop();
        ASSERT_GT(words.maxScrollY(), 0) << where;
        const auto middle = words.globalBounds().centre();
        wheel(middle, -1000);
        EXPECT_EQ(words.scrollY(), words.maxScrollY()) << where << ": the wheel reaches the last line";
        drag(middle, middle + runtime::Point{0, 200});
        EXPECT_NEAR(words.scrollY(), words.maxScrollY() - 200, 1) << where << ": a drag moves the words with it";
        EXPECT_EQ(&wordsOfTop(), &words) << where << ": a drag does not close the box";
    }

    void closeAll() const {
        life::windows().closeAllWindows();
        settle();
    }
};

TEST_F(BoxSize, AShortBoxIsShortAndALongOneTallWithAllItsWords) {
    for (const auto& [kind, open] : boxes()) {
        open("中介小哥白了你一眼。");
        settle();
        const auto shortCard = cardOfTop();
        EXPECT_LT(shortCard.height, 380) << kind;
        EXPECT_NEAR(shortCard.centre().y, kScreen.height / 2, 2) << kind << ": it stands in the middle";
        closeAll();

        open(linesOf(24));
        settle();
        const auto tallCard = cardOfTop();
        EXPECT_GT(tallCard.height, 700) << kind;
        expectNoTextCut(kind);
        closeAll();
    }
}

// However much it says, a box stays on the screen with its buttons, and the player can read all of it and answer.
TEST_F(BoxSize, ABoxTooLongForTheScreenScrollsItsWordsAndKeepsItsButtons) {
    const std::vector<std::pair<const char*, const char*>> answers{
        {"tap box", "txt2"}, {"titled box", "btn/onExit"}, {"question", "btn/onOK"}};
    for (const auto& [kind, open] : boxes()) {
        open(linesOf(40));
        settle();
        expectOnTheScreen(kind);
        expectWordsScroll(kind);
        const auto answer =
            std::ranges::find(answers, std::string_view(kind), &std::pair<const char*, const char*>::first);
        press(answer->second);
        settle();
        EXPECT_EQ(topWindow(), "") << kind << " is answered";
    }
}

// A line of the workbook without a break, as an editor of the sheets may write it.
TEST_F(BoxSize, AnActivityWithAVeryLongTextCanStillBeChosen) {
    setDate(18, 5);  // young enough to need no home of her own
    const int job = findOpenActivity(life::ActivityType::PartTime);
    std::u32string text;
    while (text.size() < 2000) text += U"她在海边站了一会儿，看潮水一遍遍漫上来";
    auto& sheets = life::GameAssetsManage::instance().myXLSData->excelFile.sheets;
    sheets.at(life::WrokParameter(job).sheetsID).setCell(job, life::ActivityCol::Text, runtime::encodeUtf8(text));
    const auto savings = valueOf(life::Attr::Money);

    openActivity(job);
    settle();
    expectOnTheScreen("confirmation");
    expectWordsScroll("confirmation");
    press("btn/onOK");
    dismissUntil();
    EXPECT_GT(valueOf(life::Attr::Money), savings) << "the job was done";
}

// Over the status screen and over a list, whatever a box says.
TEST_F(BoxSize, TheScreensBottomButtonIsEitherHiddenOrWhole) {
    const std::vector<std::pair<const char*, std::function<void()>>> screens{
        {"status", [] {}},
        {"list", [this] { press("onWrok"); }},
    };
    for (const auto& [screen, openScreen] : screens) {
        for (const auto& [kind, open] : boxes()) {
            for (int lines = 1; lines <= 24; ++lines) {
                openScreen();
                Rect button;
                for (const auto& each : findAll(screen == std::string("status") ? "btn/onNext" : "btn/onExit")) {
                    if (each->globalBounds().y > button.y) button = each->globalBounds();
                }
                ASSERT_GT(button.height, 0) << screen;
                open(linesOf(lines));
                settle();
                const auto card = cardOfTop();
                const bool whole = card.bottom() <= button.y;
                const bool hidden = card.bottom() >= button.bottom() && card.y <= button.y;
                EXPECT_TRUE(whole || hidden)
                    << screen << ", " << kind << " of " << lines << " lines ends at " << card.bottom();
                expectNoTextCut(kind);
                closeAll();
            }
        }
    }
}

TEST_F(BoxSize, ABoxOverAWindowHidesIt) {
    const auto giver = know(kMan);
    giver->giftList = {life::GiftParameter::getData(1)};
    for (const auto& gift : giver->giftList) gift->value1 = 1;
    const std::vector<std::pair<const char*, std::function<const screens::ViewBody&()>>> windows{
        {"settings", [this]() -> const screens::ViewBody& { return press("onSet"), topView(); }},
        {"book", [this]() -> const screens::ViewBody& { return press("onCJ"), topView(); }},
        {"coupons",
         []() -> const screens::ViewBody& { return screens::ViewBody::windowsLayer().addCJVIPWin(), topView(); }},
        {"gifts",
         [&, this]() -> const screens::ViewBody& {
             visit(giver);
             press("onGift");
             for (const auto& inner : topView().childList()) {
                 if (inner->className() == "GiftWinUI") return dynamic_cast<const screens::ViewBody&>(*inner);
             }
             throw std::runtime_error("no gifts");
         }},
    };
    for (const auto& [name, openWindow] : windows) {
        for (const auto& [kind, open] : boxes()) {
            const auto& window = openWindow();
            settle();
            const auto beneath = drawnArea(window);
            open("短");
            settle();
            const auto card = cardOfTop();
            EXPECT_LE(card.x, beneath.x) << kind << " over the " << name;
            EXPECT_LE(card.y, beneath.y) << kind << " over the " << name;
            EXPECT_GE(card.right(), beneath.right()) << kind << " over the " << name;
            EXPECT_GE(card.bottom(), beneath.bottom()) << kind << " over the " << name;
            closeAll();
        }
    }

    // The summary of the life so far, too, lies over the settings.
    press("onSet");
    const auto settings = drawnArea(topView());
    press("onRoleInfo");
    const auto summary = cardOfTop();
    EXPECT_LE(summary.y, settings.y);
    EXPECT_GE(summary.bottom(), settings.bottom());
    EXPECT_LE(summary.x, settings.x);
    EXPECT_GE(summary.right(), settings.right());
}

}  // namespace
