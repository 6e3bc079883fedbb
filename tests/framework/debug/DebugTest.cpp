/*
 * Drives the debug tools by taps, drags and keys as a hand would: the command bar, the system
 * menu, log views, messages, hidden gestures and the workbook export. Commands from bars and menus
 * arrive in one handler, which strings the labels together so that a single comparison covers both
 * which ones fired and in what order. The bars depend on the deBug switch, which a test must set
 * before it creates one.
 */
#include "framework/data/XLSData.h"
#include "framework/debug/DeBugUI.h"
#include "framework/debug/DeBugV1.h"
#include "framework/debug/KeyUtils.h"
#include "framework/debug/LeftRightKey.h"
#include "framework/log/Logger.h"
#include "framework/settings/Switches.h"
#include "framework/store/LocalStoreManage.h"
#include "runtime/input/Input.h"
#include "runtime/system/SystemServices.h"
#include "tests/framework/WorldTest.h"

namespace framework {
namespace {

class DebugTest : public WorldTest {
protected:
    // The world is 480 wide, so x = 239 and x = 240 lie on either side of its middle. The presses
    // on the left come first.
    void press(int onLeft, int onRight) const {
        for (int i = 0; i < onLeft; ++i) driver.tapAt({239, 700});
        for (int i = 0; i < onRight; ++i) driver.tapAt({240, 700});
    }

    std::string commands;
    DebugManage::CommandHandler note = [this](const std::string& label) { commands += label + ' '; };
};

TEST_F(DebugTest, ABarExistsOnlyInDebugBuildsReportsCommandsAndClosesOnX) {
    DeBugV1::getV1(*world().ui, {"重置", "存档"}, note, 100, 20);
    // With the switch off, getV1 adds nothing to the layer.
    EXPECT_EQ(world().ui->numChildren(), 0);
    TSystemConfig::instance().deBug = true;
    DeBugV1::getV1(*world().ui, {"重置", "存档"}, note, 100, 20);

    driver.tap("存档");
    driver.drag("重置", {0, 200});
    // The bar began at y = 100 and was dragged down by 200. The drag started on a button, yet must
    // not count as a press of it, as the commands below show.
    EXPECT_EQ(driver.find("X")->globalBounds().y, 300);
    driver.tap("X");
    EXPECT_EQ(commands, "存档 ");
    EXPECT_EQ(world().ui->numChildren(), 0);
}

TEST_F(DebugTest, ABarTakesInputsAndMoreButtons) {
    TSystemConfig::instance().deBug = true;
    const auto bar = world().ui->addView<DeBugV1>(std::vector<std::string>{"A"}, note, 100);
    bar->addInputTxt();
    bar->addIDlist(2);
    driver.tap(bar->myInputTxt2->txt());
    driver.type("42");
    driver.shoot("debug-bar");
    driver.tap("1");
    EXPECT_EQ(bar->myInputTxt2->txt().text(), "42");
    EXPECT_EQ(driver.findAll("X").size(), 2u);
    EXPECT_EQ(commands, "1 ");
}

TEST_F(DebugTest, TheSystemMenuActsAndEchoesTheCommand) {
    LocalStoreManage::instance().init();
    LocalStoreManage::save(runtime::Value(7));
    DebugManage::addSystemDeBugUI(note);
    driver.tap("deBug");
    driver.tap("ClearLocalShared");
    EXPECT_TRUE(DebugManage::instance().isDebug);
    EXPECT_EQ(LocalStoreManage::load(), runtime::Value());
    EXPECT_EQ(commands, "deBug ClearLocalShared ");
    const int withEchoes = document->numChildren();
    driver.advance(2000);
    // Each of the two commands put up an echo, and both are gone after two seconds.
    EXPECT_EQ(document->numChildren(), withEchoes - 2);
}

TEST_F(DebugTest, LogViewsStackAndCloseOneAtATime) {
    Logger::instance().info("第一行");
    Logger::traceMsg("dropped");
    DebugManage::addKeyWin();
    // The hidden gesture that addKeyWin sets up opens the view.
    press(DebugManage::kLeftPresses, DebugManage::kRightPresses);
    driver.shoot("log");
    EXPECT_TRUE(driver.sees("2.LoggerView v 1.0 \r1:第一行\r"));
    EXPECT_FALSE(driver.sees("dropped"));
    driver.drag({400, 400}, {400, 70});
    driver.shoot("log-selected");
    runtime::Input::instance().copyRequested.emit();
    // The log parts its lines with carriage returns, which become line feeds on the clipboard.
    EXPECT_EQ(runtime::SystemServices::instance().clipboardText(), "\n1:第一行\n");

    for (int line = 1; line <= 301; ++line) DebugManage::instance().addTrace(std::to_string(line));
    DebugManage::instance().addTraceView();
    EXPECT_TRUE(driver.sees("1.LoggerView v 1.0 \r1->2\r2->3\r"));
    driver.tap("onExit");
    // The exit on top belongs to the view opened last, so the older one stays.
    EXPECT_FALSE(driver.sees("1.LoggerView"));
    EXPECT_TRUE(driver.sees("2.LoggerView"));
}

TEST_F(DebugTest, AMessageRisesAndGoes) {
    DebugManage::addMessage("已保存");
    driver.advance(700);
    driver.shoot("message");
    ASSERT_TRUE(driver.sees("已保存"));
    EXPECT_NEAR(driver.fields().back()->globalBounds().centre().x, 240, 1);
    driver.advance(450);
    EXPECT_EQ(world().system->numChildren(), 0);
}

TEST_F(DebugTest, GesturesFireOnExactCountsOnly) {
    LeftRightKey::instance().add([&] { commands += "missed "; }, 1, 2);
    const DeBugKeyV1 once([&] { commands += "once "; });
    // Two presses on the right fit the first gesture, but there is one too many on the left.
    press(2, 2);
    EXPECT_EQ(commands, "");
    LeftRightKey::instance().add([&] { commands += "fired "; }, 2, 1);
    press(2, 1);
    // These are the counts of the first gesture, which no longer answers once another has been
    // added.
    press(1, 2);
    // Sets off the DeBugKeyV1 gesture, whose counts were left at their defaults.
    press(5, 5);
    EXPECT_EQ(commands, "fired once ");
}

TEST_F(DebugTest, KeysMixLettersAndDigits) {
    const std::string key = KeyUtils::getNumberStringKey(200);
    EXPECT_EQ(key.size(), 200u);
    EXPECT_EQ(key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    // About half are digits, so letter or digit is settled first. An even draw from all 36
    // characters would give only about 56 digits in 200.
    EXPECT_NEAR(std::count_if(key.begin(), key.end(), [](char c) { return c <= '9'; }), 100, 25);
}

TEST_F(DebugTest, AWorkbookFileAnnouncesItsVersionAndIsExportedAsJson) {
    XLSData data;
    data.loadFile(XLSData({runtime::Sheet("a", {{"1.5", 2}})}).onSaveXLS());
    // The version is the first cell of the first sheet.
    EXPECT_TRUE(driver.sees("版本号:1.5"));
    data.onSaveJOSNFile();
    const auto& file = runtime::SystemServices::instance().record.savedFiles.at(0);
    // Name and content are joined, so one comparison covers both.
    EXPECT_EQ(file.name + std::string(runtime::asText(file.bytes)), R"(saveData.txt[[["1.5",2]]])");
}

}  // namespace
}  // namespace framework
