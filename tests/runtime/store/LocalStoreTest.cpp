/*
 * Takes a store through saving, loading, failing steps, kills and damage, and checks both what the
 * program holds and what is on disk. A Copy plays one run of the game: its save puts a value and
 * flushes it, while a fresh Copy shows what really reached the file. The failsAt hook makes chosen
 * write steps fail, and notices gathers what the player is told. In the data folder life.save is
 * the store, the ending .new marks a file still being written, and .damaged- with a number marks
 * what was kept aside.
 */
#include "runtime/store/LocalStore.h"

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>

#include "runtime/core/Random.h"
#include "runtime/store/LocalStores.h"
#include "tests/support/FolderTest.h"
#include "tests/support/Rounds.h"

namespace runtime {
namespace {

/// One running copy of the game, as far as its stores go.
struct Copy {
    // Opened by name on every call, so save relies on its put and its flush reaching the same open
    // store.
    std::shared_ptr<LocalStore> store() { return stores.open("life"); }
    bool save(const Value& value) {
        store()->put("key", std::make_shared<FrozenValue>(value));
        return store()->flush();
    }
    // A missing key gives a null Value, which is also what the tests expect of a store that could
    // not be read.
    Value load() { return store()->get("key") ? store()->get("key")->toValue() : Value(); }

    LocalStores stores;
    std::vector<std::string> notices;
    // Declared last, so it is made after notices and destroyed before them, and the handler never
    // sees a dead vector. As the handler holds this, a Copy has to stay where it was built.
    Connection listening = stores.notice.connect([this](const std::string& text) { notices.push_back(text); });
};

class LocalStoreTest : public support::FolderTest {
protected:
    // Has to be set before a test makes its first Copy, whose stores are then found under saves in
    // the test's own folder.
    LocalStoreTest() { Environment::instance().dataFolder = folder / "saves"; }
};

TEST_F(LocalStoreTest, AFailureAtAnyStepLeavesTheOldSaveAndIsToldOncePerRun) {
    Copy game;
    std::size_t runs = 0;
    for (const auto step :
         {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Close, WriteStep::Rename}) {
        game.stores.failsAt = nullptr;
        // The successful save also ends the previous run of failures, so the two failing saves
        // below add exactly one more notice for each step.
        ASSERT_TRUE(game.save("old"));
        game.stores.failsAt = [step](WriteStep reached) { return reached == step; };
        EXPECT_FALSE(game.save("new"));
        EXPECT_FALSE(game.save("newer"));
        EXPECT_EQ(game.notices.size(), ++runs);
        // The unsaved value lives on in memory, so this Copy sees newer while a fresh one still
        // reads old from the disk.
        EXPECT_EQ(game.load(), "newer");
        EXPECT_EQ(Copy().load(), "old");
        EXPECT_FALSE(std::filesystem::exists(folder / "saves/life.save.new"));
    }
    // By the time the folder is synced the new file has already taken the old one's place, so even
    // a failure here leaves newer to be read.
    game.stores.failsAt = [](WriteStep reached) { return reached == WriteStep::SyncFolder; };
    game.stores.flushAll();
    EXPECT_EQ(Copy().load(), "newer");
}

// Opening a long life's store flushes it before anything has changed, and that need not write it again: here every
// write would fail.
TEST_F(LocalStoreTest, AFlushOfAStoreAsItWasReadWritesNothingAndAChangeIsWritten) {
    ASSERT_TRUE(Copy().save("old"));
    Copy game;
    game.stores.failsAt = [](WriteStep) { return true; };
    EXPECT_TRUE(game.store()->flush());
    EXPECT_TRUE(game.store()->flush());
    EXPECT_TRUE(game.notices.empty());
    // The failed save leaves the file alone, so putting old back makes the store equal to it
    // again, and the flush succeeds without a write.
    EXPECT_FALSE(game.save("new"));
    EXPECT_TRUE(game.save("old")) << "the file still holds what was read";

    game.stores.failsAt = nullptr;
    EXPECT_TRUE(game.save("newer"));
    EXPECT_EQ(Copy().load(), "newer");
    game.stores.failsAt = [](WriteStep) { return true; };
    EXPECT_FALSE(game.save("old")) << "what was read is no longer in the file";
}

TEST_F(LocalStoreTest, AStoreAsItWasReadIsWrittenAgainWhenItsFileHasGone) {
    ASSERT_TRUE(Copy().save("old"));
    Copy game;
    // The store must be open before its file is removed; otherwise there would be nothing in
    // memory to write back. Being unchanged is not reason enough to skip a write when the file is
    // missing.
    const auto store = game.store();
    std::filesystem::remove(folder / "saves/life.save");
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(Copy().load(), "old");
}

TEST_F(LocalStoreTest, AWriteThatRunsOutOfRoomHalfWayLeavesTheOldSave) {
    Copy game;
    ASSERT_TRUE(game.save("old"));
    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays as it was, because an ordinary process
    // could not raise it again afterwards.
    const rlimit tight{1000, usual.rlim_max};
    // Growing a file past the limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored, the write fails with an error that the store can handle.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tight);
    // The result is kept and checked only after limit and handler are restored, as both apply to
    // the whole process. The 5000 characters cannot fit in 1000 bytes, so the write is cut short.
    const bool saved = game.save(std::string(5000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Copy().load(), "old");
}

TEST_F(LocalStoreTest, AKillWhileSavingLeavesAWholeSave) {
    // The two values differ in both length and letter, so a file cut short or mixed from both
    // would equal neither.
    const std::array<Value, 2> saves{std::string(300'000, 'a'), std::string(500'000, 'b')};
    ASSERT_TRUE(Copy().save(saves[0]));
    const std::string underWay = folder / "saves/life.save.new";
    for (support::Rounds round(25); round.next();) {
        // A file left over from the last killed child would end the wait below before this child
        // had begun to save.
        std::filesystem::remove(underWay);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Copy game;
            // The child never leaves this loop by itself, so it cannot run on into the rest of the
            // test.
            for (unsigned turn = 0;; ++turn) game.save(saves[turn % 2]);
        }
        // However slow the machine, the kill comes only once the saving has begun.
        while (!std::filesystem::exists(underWay) && ::waitpid(child, nullptr, WNOHANG) == 0) continue;
        ::usleep(randomBelow(20'000));
        // Had the child ended early, the wait above would already have reaped it, and the kill
        // would fail the round instead of letting it pass untested. The waitpid that follows makes
        // sure that the child is gone before the file is read.
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        ::waitpid(child, nullptr, 0);

        const Value found = Copy().load();
        // Compared inside ASSERT_TRUE, so that a failure does not print hundreds of thousands of
        // letters.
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

        // The number carries on from one case to the next, since the copy from the first case is
        // still in the folder: the second store becomes damaged-2.
        const std::string aside = "saves/life.save.damaged-" + toText(++number);
        EXPECT_EQ(folder.read(aside), damaged);
        ASSERT_EQ(game.notices.size(), 1U);
        EXPECT_TRUE(game.notices[0].ends_with(folder / aside));
        EXPECT_EQ(Copy().load(), "fresh");
    }
}

TEST_F(LocalStoreTest, AStoreWithATextMendedOrAKeyTwiceIsKeptAsideAndLoadsMended) {
    struct Case {
        const char* what;
        std::string bytes;
        Value loaded;
    };
    // Of a key given twice the later value wins, at the top as well as within, and a byte that is
    // not UTF-8 becomes U+FFFD.
    const std::vector<Case> cases{
        {"a key twice at the top", "\xA2\x63key\x61\x61\x63key\x61\x62", "b"},
        {"a key twice within", "\xA1\x63key\xBF\x61x\x01\x61x\x02\xFF", Value::Map{{"x", 2}}},
        {"a text that is not UTF-8", "\xA1\x63key\x62\x61\xF7", "a\uFFFD"},
    };
    int number = 0;
    for (const auto& [what, damaged, loaded] : cases) {
        folder.write("saves/life.save", damaged);
        const std::string aside = folder / ("saves/life.save.damaged-" + toText(++number));
        {
            Copy game;
            EXPECT_EQ(game.load(), loaded) << what;
            // The copy is there as soon as the store has been loaded, before anything is saved,
            // and holds the bytes as they were before mending.
            EXPECT_EQ(folder.read("saves/life.save.damaged-" + toText(number)), damaged) << what;
            EXPECT_EQ(game.notices.size(), 1U) << what;
            EXPECT_TRUE(!game.notices.empty() && game.notices[0].ends_with("\n" + aside)) << what;
            // Asking again in the same run must not tell the player a second time.
            game.store()->keepAside();
            EXPECT_EQ(game.notices.size(), 1U) << what;
            // Nothing was put, but the mended contents differ from the file, so this flush has to
            // write. The second Copy below depends on it.
            EXPECT_TRUE(game.store()->flush());
        }
        // What was mended is written mended, so it is told once.
        Copy again;
        EXPECT_EQ(again.load(), loaded) << what;
        EXPECT_TRUE(again.notices.empty()) << what;
        EXPECT_FALSE(std::filesystem::exists(folder / ("saves/life.save.damaged-" + toText(number + 1)))) << what;
    }
}

TEST_F(LocalStoreTest, AStoreReadAheadOpensAsOneReadWhenOpened) {
    struct Case {
        const char* what;
        std::string bytes;
        Value loaded;
        std::size_t notices;
    };
    const std::vector<Case> cases{
        {"a sound store", "\xA1\x63key\x61\x61", "a", 0},
        {"a key twice", "\xA2\x63key\x61\x61\x63key\x61\x62", "b", 1},
        {"a damaged store", "not a save", Value(), 1},
    };
    for (const auto& [what, bytes, loaded, notices] : cases) {
        folder.write("saves/life.save", bytes);
        Copy game;
        game.stores.prefetch("life");
        // Reading ahead twice must count as once: a damaged store still gives a single notice, and
        // only one in all with the opening that follows.
        game.stores.prefetch("life");
        EXPECT_EQ(game.load(), loaded) << what;
        EXPECT_EQ(game.notices.size(), notices) << what;
        // Clears the copies kept aside as well, so that each case starts from an empty folder.
        std::filesystem::remove_all(folder / "saves");
    }

    // Nothing is read ahead of a store that is not there, and one that is written meanwhile is read when opened.
    Copy game;
    game.stores.prefetch("life");
    folder.write("saves/life.save", "\xA1\x63key\x61\x63");
    EXPECT_EQ(game.load(), "c");
}

TEST_F(LocalStoreTest, AStoreThatCannotBeKeptAsideIsNeverWrittenOver) {
    const std::string damaged = "\xA2\x63key\x61\x61\x63key\x61\x62";
    folder.write("saves/life.save", damaged);
    Copy game;
    // Loading keeps its copy by writing it, so a failing Write step means that there is no copy.
    // The mended value can still be read, but the notice now names the store itself.
    game.stores.failsAt = [](WriteStep step) { return step == WriteStep::Write; };
    EXPECT_EQ(game.load(), "b");
    ASSERT_FALSE(game.notices.empty());
    EXPECT_TRUE(game.notices[0].ends_with("\n" + folder / "saves/life.save")) << game.notices[0];
    EXPECT_FALSE(std::filesystem::exists(folder / "saves/life.save.damaged-1"));
    // Writing would work again from here on, yet the refusal holds for the rest of the run: the
    // file is the only place where the damaged bytes still exist.
    game.stores.failsAt = nullptr;
    EXPECT_FALSE(game.save("new"));
    EXPECT_FALSE(game.save("newer"));
    EXPECT_EQ(folder.read("saves/life.save"), damaged);
    // No later notice promises a retry that cannot come in this run.
    EXPECT_EQ(game.notices.size(), 1U);
}

TEST_F(LocalStoreTest, AStoreThatCannotBeMovedAsideIsNeverWrittenOverAndToldOnce) {
    folder.write("saves/life.save", "not a save");
    Copy game;
    // A store that cannot be read at all goes aside by the Rename step, unlike the mended one
    // above, whose copy is stopped at Write.
    game.stores.failsAt = [](WriteStep step) { return step == WriteStep::Rename; };
    EXPECT_TRUE(game.load().isNull());
    game.stores.failsAt = nullptr;
    EXPECT_FALSE(game.save("new"));
    EXPECT_FALSE(game.save("newer"));
    EXPECT_EQ(folder.read("saves/life.save"), "not a save");
    EXPECT_FALSE(std::filesystem::exists(folder / "saves/life.save.damaged-1"));
    ASSERT_EQ(game.notices.size(), 1U);
    EXPECT_TRUE(game.notices[0].ends_with("\n" + folder / "saves/life.save")) << game.notices[0];
}

TEST_F(LocalStoreTest, ACopyAsideIsTheStoreOrIsNotThereAfterAKill) {
    // A key twice, so that each start keeps a copy; large, so that a kill can fall while one is written.
    constexpr std::size_t kLength = 0x400000;
    // The length of 16 is given because the literal contains zero bytes, and without it the string
    // would end at the first of them.
    const std::string damaged =
        std::string("\xA2\x63key\x61\x61\x63key\x7A\x00\x40\x00\x00", 16) + std::string(kLength, 'x');
    folder.write("saves/life.save", damaged);
    const std::string store = folder / "saves/life.save";
    // The kill comes as soon as a copy is seen half written, or else at a time that falls anywhere in the copying.
    const auto halfWritten = [&] {
        std::error_code missing;
        for (int number = 1; number <= 2; ++number) {
            // With an error code, a file that is not there sets missing instead of throwing, and a
            // successful call clears it again. A copy counts as half written while it is shorter
            // than the store.
            const auto size = std::filesystem::file_size(store + ".damaged-" + toText(number), missing);
            if (!missing && size < damaged.size()) return true;
        }
        return false;
    };
    int copies = 0;
    for (support::Rounds round(8); round.next();) {
        // Everything but the store goes, so that numbering starts again at 1 and the wait below
        // sees only this child's files.
        for (const auto& file : std::filesystem::directory_iterator(folder / "saves")) {
            if (file.path() != store) std::filesystem::remove(file.path());
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Loading never saves, so the store keeps its double key and every new Copy has a
            // reason to put another one aside.
            for (;;) Copy().load();
        }
        while (!std::filesystem::exists(store + ".damaged-1") && !std::filesystem::exists(store + ".damaged-1.new") &&
               ::waitpid(child, nullptr, WNOHANG) == 0)
            continue;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(randomBelow(30'000));
        while (!halfWritten() && std::chrono::steady_clock::now() < deadline) continue;
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        ::waitpid(child, nullptr, 0);

        for (const auto& file : std::filesystem::directory_iterator(folder / "saves")) {
            const std::string name = file.path().filename();
            // A file ending in .new may be cut short by the kill. Only a copy under its final name
            // promises to be whole.
            if (!name.starts_with("life.save.damaged-") || name.ends_with(".new")) continue;
            ++copies;
            ASSERT_TRUE(folder.read("saves/" + name) == damaged) << name << " is not the store";
        }
    }
    // Without a single finished copy in all the rounds, the comparison above would have checked
    // nothing.
    EXPECT_GT(copies, 0);
}

TEST_F(LocalStoreTest, AStoreThatIsNoFileOrALinkThatLeadsNowhereIsLeftAsItIs) {
    const std::string saves = folder / "saves";
    const std::string store = saves + "/life.save";
    const auto socketAt = [](const std::string& path) {
        // Binding is what creates the socket's file, and it stays after the descriptor is closed.
        // The copied path leaves the last byte of sun_path zero; a longer path would be cut and
        // the socket made elsewhere.
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        const bool made =
            socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(socket);
        return made;
    };
    struct Case {
        const char* what;
        std::function<bool()> make;
        /// The end of the notice: where the store is, or where its link leads.
        std::string told;
    };
    // The makers run only in the loop below, so nowhere exists yet while this table is built. That
    // is why canonical, which needs an existing path, is given the root alone and the rest is
    // appended.
    const std::vector<Case> cases{
        {"a link to a file that is not there",
         [&] {
             std::filesystem::create_symlink("../elsewhere/life.save", store);
             return true;
         },
         folder / "elsewhere/life.save"},
        {"a loop of links",
         [&] {
             std::filesystem::create_symlink("other.save", store);
             std::filesystem::create_symlink("life.save", saves + "/other.save");
             return true;
         },
         saves + "/other.save"},
        {"a folder",
         [&] {
             folder.write("saves/life.save/mine.txt", "mine");
             return true;
         },
         store},
        {"a link to a folder",
         [&] {
             folder.write("elsewhere/mine.txt", "mine");
             std::filesystem::create_symlink("../elsewhere", store);
             return true;
         },
         std::filesystem::canonical(folder.path()).string() + "/elsewhere"},
        {"a pipe", [&] { return ::mkfifo(store.c_str(), 0600) == 0; }, store},
        {"a socket", [&] { return socketAt(store); }, store},
    };
    // Lists each path with its own type, without following links, so a link replaced by a file
    // would show. Sorting is needed because directories are read in no fixed order.
    const auto listing = [&] {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
            names.push_back(file.path().string() + " " + toText(static_cast<int>(file.symlink_status().type())));
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    for (const auto& [what, make, told] : cases) {
        std::filesystem::remove_all(folder / "elsewhere");
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        ASSERT_TRUE(make()) << what;
        const auto before = listing();
        {
            Copy game;
            EXPECT_TRUE(game.load().isNull()) << what;
            EXPECT_FALSE(game.save("new")) << what;
            EXPECT_FALSE(game.save("newer")) << what;
            ASSERT_EQ(game.notices.size(), 1U) << what;
            EXPECT_TRUE(game.notices[0].ends_with("\n" + told)) << what << ": " << game.notices[0];
        }
        // Taken after the Copy has ended, so anything that its destruction might leave behind
        // would be noticed too.
        EXPECT_EQ(listing(), before) << what;
    }

    // When the drive that a link leads to comes back, the store is there again.
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    std::filesystem::create_symlink("../elsewhere/life.save", store);
    EXPECT_FALSE(Copy().save("lost"));
    // The literal is split because f is a hex digit, and in one piece it would be read as part of
    // the escape before it.
    folder.write("elsewhere/life.save",
                 "\xA1\x63key\x65"
                 "found");
    {
        Copy game;
        EXPECT_EQ(game.load(), "found");
        EXPECT_TRUE(game.save("again"));
        EXPECT_TRUE(game.notices.empty());
    }
    // Renaming a new file over the link itself would turn it into a plain file and cut it off from
    // the place it leads to.
    EXPECT_TRUE(std::filesystem::is_symlink(store));
    EXPECT_EQ(Copy().load(), "again");
}

TEST_F(LocalStoreTest, AStoreThatIsALinkIsWrittenWhereItLeads) {
    folder.write("elsewhere/life.save", "not a save");
    std::filesystem::create_directories(folder / "saves");
    std::filesystem::create_symlink("../elsewhere/life.save", folder / "saves/life.save");
    {
        Copy game;
        EXPECT_TRUE(game.load().isNull());
        // Even a damaged store is kept aside where it is.
        ASSERT_EQ(game.notices.size(), 1U);
        EXPECT_TRUE(game.notices[0].ends_with(std::filesystem::canonical(folder / "elsewhere").string() +
                                              "/life.save.damaged-1"));
        EXPECT_EQ(folder.read("elsewhere/life.save.damaged-1"), "not a save");
        EXPECT_TRUE(game.save("first"));
        EXPECT_TRUE(game.save("second"));
    }
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "saves/life.save"));
    EXPECT_EQ(Copy().load(), "second");
    // Neither folder may keep a half-way file, whether beside the link or beside the file it leads
    // to.
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere/life.save.new"));
    EXPECT_FALSE(std::filesystem::exists(folder / "saves/life.save.new"));
    const std::string written = folder.read("elsewhere/life.save");
    EXPECT_EQ(written, folder.read("saves/life.save"));
    EXPECT_NE(written.find("second"), std::string::npos);
}

TEST_F(LocalStoreTest, ASecondCopyIsLockedOutUntilTheFirstEnds) {
    {
        Copy first;
        ASSERT_TRUE(first.stores.lockFolder());
        first.save("mine");
        // Both copies live in one process, so the lock has to hold between two LocalStores and not
        // merely between two processes.
        Copy second;
        EXPECT_FALSE(second.stores.lockFolder());
        EXPECT_FALSE(second.save("theirs"));
    }
    // The lock goes with the Copy that held it. That mine is read shows both that the first save
    // arrived and that the refused one changed nothing.
    Copy third;
    EXPECT_TRUE(third.stores.lockFolder());
    EXPECT_EQ(third.load(), "mine");
}

}  // namespace
}  // namespace runtime
