#include <gtest/gtest.h>

#include "tests/support/DesktopPlayer.h"
#include "tests/support/LivedLife.h"

namespace {

using namespace support;

/// scripts/test names the release build here; otherwise it is the build that these tests belong to.
std::string buildToInstall() {
    const char* const named = std::getenv("ZHIYU_INSTALL_FROM");
    return named ? named : ZHIYU_PACKAGE_FOLDER;
}

TEST(InstalledGame, IsClickedFromConsentIntoAMonthQuitsAndGoesOnFromThere) {
    const ScratchFolder prefix;
    Process::run({"cmake", "--install", buildToInstall(), "--prefix", prefix.path()});
    const ScopedVariable silently("SDL_AUDIODRIVER", "dummy");
    const VirtualDesktop desktop;
    DesktopPlayer player(desktop);

    player.launch(prefix / "bin/zhiyu");
    player.reachStatusScreen();
    player.endMonth();
    EXPECT_EQ(player.quit(), 0);
    const int months = player.savedMonths();
    EXPECT_GE(months, 2);

    player.launch(prefix / "bin/zhiyu");
    player.awaitHome();
    player.reachStatusScreen();
    // Nothing else is going to save, so the file comes back only if quitting flushes the store.
    std::filesystem::remove(storeFileIn(player.saveFolder()));
    EXPECT_EQ(player.quit(), 0);
    EXPECT_EQ(player.savedMonths(), months);
}

}  // namespace
