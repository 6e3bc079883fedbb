/*
 * Runs the whole game inside the test process and checks what a launch, a quit or a kill leaves
 * behind in settings, stores and notices to the player. The fixture drives the game, and several
 * tests change files in the data folder between two launches. Options and damaged files must be in
 * place before the launch that is to meet them.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "bridge/portal/OpenPlatformInterface.h"
#include "framework/settings/BuildSettings.h"
#include "life/config/SystemConifg.h"
#include "runtime/io/Files.h"
#include "runtime/store/LocalStore.h"
#include "runtime/store/LocalStores.h"
#include "runtime/system/SystemServices.h"
#include "tests/support/GameTest.h"

namespace app {
namespace {

using testing::HasSubstr;

class Launching : public support::GameTest {
protected:
    // Opens the store by name at each use, so a test that has relaunched holds no pointer from the
    // launch before.
    static std::shared_ptr<runtime::LocalStore> notes() { return runtime::LocalStores::instance().open("notes"); }
    static void note(std::string_view key) { notes()->put(key, std::make_shared<runtime::StorableMap>()); }
};

TEST_F(Launching, StartsTheBridgeAndEachLaunchIsAFreshRun) {
    options.debug = true;
    launch();
    EXPECT_THAT(nativeCalls, testing::Contains(testing::StartsWith("init ")));
    EXPECT_TRUE(life::SystemConifg::instance().deBug);
    key(runtime::Key::Menu);
    EXPECT_TRUE(quitRequested());

    options.debug = false;
    relaunch();
    EXPECT_FALSE(life::SystemConifg::instance().deBug);
    EXPECT_FALSE(quitRequested());
    EXPECT_EQ(stage().numChildren(), 1);
}

TEST_F(Launching, AnOrderlyQuitFlushesTheStoresAndAKillDoesNot) {
    launch();
    note("kept");
    // The orderly quit in here writes "kept" out. The next note is put after it and meets only a
    // kill, so it never leaves memory.
    relaunch();
    note("lost");
    kill();
    launch();
    EXPECT_TRUE(notes()->contains("kept"));
    EXPECT_FALSE(notes()->contains("lost"));
}

TEST_F(Launching, ThePlayerIsToldWhereADamagedStoreWentAndPlaysOn) {
    launch();
    quit();
    for (const auto& file : std::filesystem::directory_iterator(dataFolder())) std::ofstream(file.path()) << "damaged";
    launch();
    EXPECT_TRUE(sees(dataFolder()));
    EXPECT_THAT(textFaults(), testing::IsEmpty());
    tap("notice");
    EXPECT_FALSE(sees(dataFolder()));
}

TEST_F(Launching, ThePlayerIsToldWhereAStoreWithAStrangeKeyWasKeptAndPlaysOn) {
    launch();
    quit();
    const std::string store = dataFolder() + "/ZUNFA_V21.save";
    runtime::Bytes bytes = runtime::readFile(store).value();
    const std::string_view key = "USER_DATA";
    const auto at = std::search(bytes.begin(), bytes.end(), key.begin(), key.end());
    ASSERT_NE(at, bytes.end());
    // Index 8 is the last letter, so USER_DATA becomes USER_DATB. The length stays the same, and
    // no other byte of the file moves.
    at[8] = 'B';
    ASSERT_TRUE(runtime::writeFile(store, bytes));

    launch();
    EXPECT_TRUE(sees(store + ".damaged-1"));
    EXPECT_EQ(runtime::readFile(store + ".damaged-1"), bytes);
    EXPECT_THAT(textFaults(), testing::IsEmpty());
    tap("notice");
    EXPECT_FALSE(sees(store));
    relaunch();
    EXPECT_FALSE(sees(store));
}

TEST_F(Launching, ThePlayerIsToldOnceThatSavingFails) {
    launch();
    runtime::LocalStores::instance().failsAt = [](auto) { return true; };
    // Both flushes fail, but one tap must clear the screen. A second notice waiting behind the
    // first would fail the last check.
    for (int flushes = 0; flushes < 2; ++flushes) runtime::LocalStores::instance().flushAll();
    EXPECT_TRUE(sees("存档失败"));
    tap("notice");
    EXPECT_FALSE(sees("存档失败"));
}

TEST_F(Launching, AStoreThatCannotBeReachedOrIsNoFileIsToldOnceAndLeftAsItIs) {
    const std::string store = dataFolder() + "/ZUNFA_V21.save";
    const std::string elsewhere = dataFolder() + "/elsewhere";
    // In the first pass the link points at nothing, so the store cannot be reached. In the second
    // it points at a folder, which is no save file.
    for (const bool folder : {false, true}) {
        std::filesystem::remove_all(elsewhere);
        // This removes the link itself and not its target, so the second pass can create the link
        // again under the same name.
        std::filesystem::remove(store);
        if (folder) std::filesystem::create_directories(elsewhere);
        std::filesystem::create_symlink(elsewhere, store);
        launch();
        EXPECT_TRUE(sees(folder ? "不是存档文件" : "无法访问")) << folder;
        EXPECT_TRUE(sees(elsewhere)) << folder;
        EXPECT_THAT(textFaults(), testing::IsEmpty());
        tap("notice");
        EXPECT_FALSE(sees("存档失败")) << "nothing else is told";
        quit();
        EXPECT_EQ(std::filesystem::read_symlink(store), elsewhere);
        EXPECT_EQ(std::filesystem::is_directory(elsewhere), folder);
    }
}

TEST_F(Launching, TheStorePageIsTheBuildsOwn) {
    options.beforeStart = [] {
        framework::BuildSettings::set("link.ios_store", "https://store.example");
        framework::BuildSettings::set("ios.app_id", "42");
    };
    launch();
    bridge::OpenPlatformInterface::onPinJia();
    EXPECT_THAT(runtime::SystemServices::instance().record.openedLinks,
                testing::ElementsAre("https://store.example/cn/app/id42"));
}

TEST_F(Launching, ASecondCopySaysSoAndWritesNothing) {
    // A flock belongs to the open file description, not to the process. The game's own open of the
    // file therefore meets this lock as a second copy would, although both run in one process.
    const int lock = open((dataFolder() + "/lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    EXPECT_THAT([this] { launch(); }, testing::ThrowsMessage<support::DriverError>(HasSubstr("已经在运行")));
    quit();
    // The one entry is the lock file that the test made itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder()), {}), 1);
    close(lock);
}

}  // namespace
}  // namespace app
