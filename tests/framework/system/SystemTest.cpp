/*
 * Checks the features that reach outside the program: saved files, the clipboard, file dialogs,
 * links and the full screen. What would go to the system is collected in a record, which also
 * supplies the file that a dialog gets to open. The driver steps the program so that a dialog's
 * result arrives, and plays the user at the context menu.
 */
#include <gmock/gmock.h>

#include "framework/data/InfoConfigCore.h"
#include "framework/settings/BuildSettings.h"
#include "framework/settings/Switches.h"
#include "framework/store/SaveData.h"
#include "framework/system/FileDialogExample.h"
#include "framework/system/MovieSystem.h"
#include "framework/system/RightKeyV1.h"
#include "tests/support/Driver.h"
#include "tests/support/RunTest.h"

namespace framework {
namespace {

using runtime::Value;

class SystemTest : public support::RunTest {
protected:
    runtime::SystemServices::Record& record = runtime::SystemServices::instance().record;
    support::Driver driver;
};

// The same value goes out twice, as a binary file and as JSON on the clipboard, and both must read
// back equal to the original. getJSON also takes percent-encoded text.
TEST_F(SystemTest, AnExportCanBeImportedInBothForms) {
    const Value slots = Value::Map{{"1", Value::List{"栀", 2}}};
    SaveData::saveObjectByteArray(slots, "栀_23岁1月", "vyre");
    MovieSystem::copyObject(slots);
    EXPECT_EQ(record.savedFiles.at(0).name, "栀_23岁1月.vyre");
    EXPECT_EQ(MovieSystem::getCopyString(), R"({"1":["栀",2]})");
    EXPECT_EQ(SaveData::getJSON("%7B%221%22:[\"%E6%A0%80\",2]}"), slots);

    int loads = 0;
    FileDialogExample dialog([&] { ++loads; });
    // Sets what the next dialog will return, with nullopt for a dialog that gives no file. The
    // step is needed because the result comes after open has returned.
    const auto pick = [&](std::optional<runtime::Bytes> file) {
        record.fileToOpen = std::move(file);
        dialog.open();
        driver.step();
    };
    // The pick without a file must neither run the callback nor drop the object loaded before it,
    // so loads stays at 1.
    pick(record.savedFiles[0].bytes);
    pick(std::nullopt);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(dialog.getByteArrayToObject(), slots);
    EXPECT_FALSE(dialog.getData());

    FileDialogExample::openMovie({});
    // The clipboard's text serves as the content of a text file. Now getData holds the value and
    // getArrray is empty, the reverse of the binary case.
    pick(runtime::Bytes(record.clipboard.begin(), record.clipboard.end()));
    EXPECT_EQ(dialog.getData(), slots);
    EXPECT_FALSE(dialog.getArrray());
    EXPECT_EQ(record.offeredFilters.front().patterns + record.offeredFilters.back().patterns, "*.txt*.movie");
}

// Of the four calls two open a link. The first finds no address of its own in the list, and the
// last finds no key for the group once the platform is kIos.
TEST_F(SystemTest, AProductLinkOpensOnlyWhenTheBuildHasItsAddress) {
    InfoConfigCore config;
    config.gameName = "GAME";
    config.urlList["GAME"] = {{"andqq_q", "KEY"}, {"pc", "https://example.org/page"}};
    config.openDouYin(1);
    config.onOpenQQGroup();
    config.onPinJiaGame();
    Switches::instance().platform = Switches::kIos;
    config.onOpenQQGroup();
    ASSERT_EQ(record.openedLinks.size(), 2u);
    EXPECT_THAT(record.openedLinks.front(), testing::StartsWith("mqqopensdkapi://"));
    // The inner address is percent-encoded as a parameter of the outer one; decoded, it ends in
    // ?from=app&p=android&k=KEY.
    EXPECT_THAT(record.openedLinks.front(), testing::EndsWith("%3Ffrom%3Dapp%26p%3Dandroid%26k%3DKEY"));
    EXPECT_EQ(record.openedLinks.back(), "https://example.org/page");
}

TEST_F(SystemTest, TheContextMenuOpensInsideTheStageAndRunsItsEntry) {
    const auto world = std::make_shared<runtime::Sprite>();
    driver.show(world);
    RightKeyV1::instance().init(*world);
    RightKeyV1::instance().qp();
    EXPECT_TRUE(driver.stage().fullScreen);

    // The request comes from the far bottom right, where a menu drawn from that point on would run
    // off the stage.
    driver.stage().contextMenuRequested.emit({479, 799});
    EXPECT_TRUE(driver.sees("版本号"));
    EXPECT_EQ(driver.textFaults(), std::vector<std::string>());
    // The entry is found by the caption it has in full screen. Choosing it must leave full screen,
    // close the menu and restore the first caption.
    driver.tapText("退出全屏");
    EXPECT_FALSE(driver.stage().fullScreen);
    EXPECT_TRUE(driver.texts().empty());
    EXPECT_EQ(RightKeyV1::instance().myContextMenu.back().caption, "全屏");
}

}  // namespace
}  // namespace framework
