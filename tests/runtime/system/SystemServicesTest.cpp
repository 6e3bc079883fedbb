/*
 * Checks which links are opened and what the file dialogs hand to the desktop's helper program.
 * The tests share the one SystemServices instance with its record and its notice signal. For the
 * dialogs, a script named zenity in the test folder plays the helper: it notes its arguments and
 * answers with a path, which the service then writes or reads.
 */
#include "runtime/system/SystemServices.h"

#include "tests/support/FolderTest.h"
#include "tests/support/RealTime.h"

namespace runtime {
namespace {

class SystemServicesTest : public support::FolderTest {
protected:
    SystemServices& services = SystemServices::instance();
};

TEST_F(SystemServicesTest, OnlyAnAddressWithASchemeIsOpened) {
    for (const char* address : {"", "--help", "/bin/sh", "a/b:c", "https://example.org/", "chat:join"}) {
        services.openLink(address);
    }
    EXPECT_EQ(services.record.openedLinks, (std::vector<std::string>{"https://example.org/", "chat:join"}));
}

TEST_F(SystemServicesTest, FileDialogsAskTheDesktopWithoutAShell) {
    Environment::instance().headless = false;
    // Puts one argument on each line of "asked" and answers with the path of "chosen". It must be
    // executable before PATH is narrowed to this folder, as chmod is not found there.
    folder.write("zenity", "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + folder / "asked" + "\necho " + folder / "chosen");
    ASSERT_TRUE(folder.run("chmod +x zenity"));
    const support::ScopedVariable path("PATH", folder.path());

    // The slash becomes an underscore, so the suggestion stays a single file name, and $(名)
    // arrives unexpanded.
    services.saveFileDialog("../$(名) x.vyre", {'h', 'i'});
    ASSERT_TRUE(support::stepUntil([&] { return folder.read("chosen") == "hi"; }));
    EXPECT_TRUE(folder.read("asked").ends_with("\n--filename=.._$(名) x.vyre\n"));

    Bytes loaded;
    const Connection dialog = services.openFileDialog({"Images", "*.a;*.b"}, [&](Bytes bytes) { loaded = bytes; });
    ASSERT_TRUE(support::stepUntil([&] { return asText(loaded) == "hi"; }));
    EXPECT_TRUE(folder.read("asked").ends_with("\n--file-filter=Images | *.a *.b\n"));

    std::filesystem::remove(folder / "zenity");
    int notices = 0;
    services.notice.connect([&](const std::string&) { ++notices; }).detach();
    services.saveFileDialog("x", {});
    EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace runtime
