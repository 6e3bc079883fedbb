#include "runtime/store/LocalStore.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "runtime/core/Random.h"
#include "runtime/store/LocalStores.h"
#include "tests/support/FolderTest.h"
#include "tests/support/Rounds.h"

namespace runtime {
namespace {

/// One running copy of the game, as far as its stores go.
struct Copy {
    std::shared_ptr<LocalStore> store() { return stores.open("life"); }
    bool save(const Value& value) {
        store()->put("key", std::make_shared<FrozenValue>(value));
        return store()->flush();
    }
    Value load() { return store()->get("key") ? store()->get("key")->toValue() : Value(); }

    LocalStores stores;
    std::vector<std::string> notices;
    Connection listening = stores.notice.connect([this](const std::string& text) { notices.push_back(text); });
};

class LocalStoreTest : public support::FolderTest {
protected:
    LocalStoreTest() { Environment::instance().dataFolder = folder / "saves"; }
};

TEST_F(LocalStoreTest, AFailureAtAnyStepLeavesTheOldSaveAndIsToldOncePerRun) {
    Copy game;
    std::size_t runs = 0;
    for (const auto step :
         {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Close, WriteStep::Rename}) {
        game.stores.failsAt = nullptr;
        ASSERT_TRUE(game.save("old"));
        game.stores.failsAt = [step](WriteStep reached) { return reached == step; };
        EXPECT_FALSE(game.save("new"));
        EXPECT_FALSE(game.save("newer"));
        EXPECT_EQ(game.notices.size(), ++runs);
        EXPECT_EQ(game.load(), "newer");
        EXPECT_EQ(Copy().load(), "old");
        EXPECT_FALSE(std::filesystem::exists(folder / "saves/life.save.new"));
    }
    game.stores.failsAt = [](WriteStep reached) { return reached == WriteStep::SyncFolder; };
    game.stores.flushAll();
    EXPECT_EQ(Copy().load(), "newer");
}

TEST_F(LocalStoreTest, AWriteThatRunsOutOfRoomHalfWayLeavesTheOldSave) {
    Copy game;
    ASSERT_TRUE(game.save("old"));
    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{1000, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = game.save(std::string(5000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Copy().load(), "old");
}

TEST_F(LocalStoreTest, AKillWhileSavingLeavesAWholeSave) {
    const std::array<Value, 2> saves{std::string(300'000, 'a'), std::string(500'000, 'b')};
    ASSERT_TRUE(Copy().save(saves[0]));
    const std::string underWay = folder / "saves/life.save.new";
    for (support::Rounds round(25); round.next();) {
        std::filesystem::remove(underWay);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Copy game;
            for (unsigned turn = 0;; ++turn) game.save(saves[turn % 2]);
        }
        // However slow the machine, the kill comes only once the saving has begun.
        while (!std::filesystem::exists(underWay) && ::waitpid(child, nullptr, WNOHANG) == 0) continue;
        ::usleep(randomBelow(20'000));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        ::waitpid(child, nullptr, 0);

        const Value found = Copy().load();
        ASSERT_TRUE(found == saves[0] || found == saves[1]);
    }
}

TEST_F(LocalStoreTest, EachDamagedStoreIsKeptAsideAndThePlayerIsToldWhere) {
    int number = 0;
    for (const std::string damaged : {"\xA1\x63key\x78", "not a save"}) {
        folder.write("saves/life.save", damaged);
        Copy game;
        EXPECT_TRUE(game.load().isNull());
        EXPECT_TRUE(game.save("fresh"));

        const std::string aside = "saves/life.save.damaged-" + toText(++number);
        EXPECT_EQ(folder.read(aside), damaged);
        ASSERT_EQ(game.notices.size(), 1U);
        EXPECT_TRUE(game.notices[0].ends_with(folder / aside));
        EXPECT_EQ(Copy().load(), "fresh");
    }
}

TEST_F(LocalStoreTest, ASecondCopyIsLockedOutUntilTheFirstEnds) {
    {
        Copy first;
        ASSERT_TRUE(first.stores.lockFolder());
        first.save("mine");
        Copy second;
        EXPECT_FALSE(second.stores.lockFolder());
        EXPECT_FALSE(second.save("theirs"));
    }
    Copy third;
    EXPECT_TRUE(third.stores.lockFolder());
    EXPECT_EQ(third.load(), "mine");
}

}  // namespace
}  // namespace runtime
