/*
 * Starts the loader document from a folder whose content each test chooses, and checks how it
 * hands over to the main module or lives with a damaged one. GameV1.movie has to be in the folder
 * before start(), which loads, shows and steps once; by then the main module is in place or has
 * failed.
 */
#include <gmock/gmock.h>

#include "bridge/start/DURAdavLoaderV1.h"
#include "bridge/start/MobileStage.h"
#include "bridge/start/SoundManage.h"
#include "framework/sound/MusicMenu.h"
#include "framework/sound/MusicPlay.h"
#include "framework/world/TOQTimeline.h"
#include "runtime/movie/SymbolDomain.h"
#include "runtime/system/SystemServices.h"
#include "tests/support/Driver.h"
#include "tests/support/FolderTest.h"

namespace bridge {
namespace {

using testing::HasSubstr;

/// The start module in a package of its own, with no native side and a main module that does nothing.
class StartModuleTest : public support::FolderTest {
protected:
    // copy_file throws if the source is missing or the target exists, so a file can be packaged
    // only once in a test.
    void package(const std::string& file) const {
        std::filesystem::copy_file(ZHIYU_PACKAGE_FOLDER "/" + file, folder / file);
    }

    void start() {
        package("start.movie");
        // Documents are made by name while movies load, so both classes are defined first.
        auto& symbols = runtime::SymbolDomain::instance();
        symbols.defineDocument("DURAdavLoaderV1", [] { return std::make_shared<DURAdavLoaderV1>(); });
        symbols.defineDocument("DocumentClass", [] { return std::make_shared<framework::TOQTimeline>(); });
        document = std::dynamic_pointer_cast<runtime::Sprite>(symbols.loadPackaged("./start.movie"));
        driver.show(document);
        // Taken before the step, which may replace it. The shared pointer keeps the clip alive
        // after its removal, so a test can still ask for its stage.
        loadingClip = document->childAt(0);
        driver.step();
    }

    support::Driver driver;
    std::shared_ptr<runtime::Sprite> document;
    std::shared_ptr<runtime::DisplayObject> loadingClip;
};

TEST_F(StartModuleTest, TheMainModuleTakesTheLoadingClipsPlace) {
    package("GameV1.movie");
    start();
    EXPECT_FALSE(loadingClip->stage());
    // MobileStage does not own the main module; lock() gives null if there is none.
    const auto main = MobileStage::instance().myDisplayObject.lock();
    ASSERT_TRUE(main);
    EXPECT_TRUE(document->contains(*main));
}

TEST_F(StartModuleTest, ADamagedMainModuleIsNamedAndTheGameCanStillBeLeft) {
    folder.write("GameV1.movie", "damaged");
    // Has to come before start(), which is where the error arises.
    const auto& errors = expectErrors();
    start();
    driver.advance(1000);
    // Exactly one error: the further second of frames must not report it again.
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("GameV1.movie")));
    EXPECT_TRUE(loadingClip->stage());

    framework::EventCore::sendEvent("kick_exit_game");
    EXPECT_TRUE(runtime::SystemServices::instance().quitRequested());
}

TEST_F(StartModuleTest, TheMainModuleFadesItsMusicInOnlyWhileItIsSwitchedOn) {
    package("GameV1.movie");
    start();
    const auto volumeAfter = [this](bool on) {
        SoundManage::changeMusic2(on);
        // Long enough for the fade to have ended, so the volume read is the final one.
        driver.advance(1100);
        return framework::MusicPlay::instance().backGroundMusicVolumeNum;
    };
    EXPECT_EQ(volumeAfter(false), 0);
    framework::MusicMenu::instance().sod = framework::MusicMenu::kOff;
    EXPECT_EQ(volumeAfter(true), 0);
    framework::MusicMenu::instance().sod = framework::MusicMenu::kOn;
    EXPECT_EQ(volumeAfter(true), 1);
}

}  // namespace
}  // namespace bridge
