/*
 * Puts a ready-made view into a list window and follows it from opening to closing. The hosted
 * view must appear below the header and take taps, while the header goes on showing the life's
 * values. Closing the window must close the view as well.
 */
#include "life/records/Attr.h"
#include "life/state/Shared.h"
#include "life/state/SystemData.h"
#include "runtime/text/TextField.h"
#include "screens/lists/Win1.h"
#include "screens/scenes/GameLayer.h"
#include "screens/scenes/UILayer.h"
#include "screens/scenes/WindowsLayer.h"
#include "tests/support/PlayTest.h"

namespace {

using namespace support;

class HostingListWindow : public PlayTest {
protected:
    void SetUp() override { beginLifeAt(30, 5, 100000); }
};

TEST_F(HostingListWindow, ShowsItsViewUnderTheHeaderInPlaceOfRowsAndLeavesWithIt) {
    // The click handler holds this counter by reference, so it is declared before the view.
    int taps = 0;
    // The test keeps its own share of the view, so it can still ask whether it is closed after the
    // window has gone.
    const auto hosted = std::make_shared<screens::ViewBody>("ItemUI2");
    hosted->getTxt("infoTxt").setText("寄居的视图");
    hosted->setY(12);
    hosted->addSpriteButtonClick(hosted->body(), [&](std::string_view) { ++taps; });
    screens::GameLayer::instance().myWindowsLayer->addView<screens::Win1>("留言板", hosted);
    settle();
    shoot("hosting-list-window");

    EXPECT_EQ(topWindow(), "Win1UI");
    EXPECT_EQ(textOf("titleTxt"), "留言板");
    EXPECT_EQ(textOf("nameTxt"), life::gameData().name);
    // The list's area starts at 260 and the view keeps its own offset of 12, which makes 272.
    EXPECT_EQ(hosted->body().localToGlobal({0, 0}).y, 260 + 12) << "at the top of the list's area";
    EXPECT_EQ(find("emptyMc"), nullptr);
    EXPECT_TRUE(screens::GameLayer::instance().myUILayer->childList().empty()) << "no toast of an empty list";
    EXPECT_TRUE(life::systemData().myWin1.expired()) << "the rules did not open it, so they do not close it";

    const std::string savings = textOf("goldTxt");
    setValue(life::Attr::Money, 5'000'000);
    life::broadcastStateChange();
    EXPECT_NE(textOf("goldTxt"), savings) << "the header follows the life";

    tapText("寄居的视图");
    EXPECT_EQ(taps, 1);

    press("onExit");
    EXPECT_EQ(topWindow(), "");
    EXPECT_TRUE(hosted->isClosed());
}

}  // namespace
