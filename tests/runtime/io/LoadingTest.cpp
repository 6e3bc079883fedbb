/*
 * Checks how files come in: loads that answer on a later step, whole-file reads, URL variables and
 * the limits of the XML parser. Loads run against a temporary package folder, and the scheduler is
 * stepped by hand before an answer is looked for.
 */
#include "runtime/io/Loading.h"

#include <filesystem>

#include "runtime/core/Scheduler.h"
#include "runtime/io/Files.h"
#include "runtime/io/UrlEncoding.h"
#include "runtime/xml/Xml.h"
#include "tests/support/FolderTest.h"

namespace runtime {
namespace {

using LoadingTest = support::FolderTest;

TEST_F(LoadingTest, APackagedFileArrivesOnTheNextFrameUnlessCancelled) {
    folder.write("assets/a.txt", "你好");
    std::vector<std::string> arrived;
    const auto keep = [&](const LoadResult& result) { arrived.emplace_back(asText(result.bytes)); };
    // The connection is kept because giving it up cancels the load, as the next line does. The
    // query after the question mark is not part of the file's name.
    const Connection wanted = startLoad({"./assets/a.txt?r=2013.6"}, keep);
    startLoad({"./assets/a.txt"}, keep).disconnect();
    EXPECT_TRUE(arrived.empty());
    Scheduler::instance().step();
    EXPECT_EQ(arrived, std::vector<std::string>{"你好"});
}

TEST_F(LoadingTest, NothingOutsideThePackageIsReadAndAFailureNamesTheAddress) {
    folder.write("secret", "x");
    folder.write("package/assets/a.txt", "x");
    Environment::instance().packageFolder = folder / "package";
    // Nothing at all, a missing file, a folder, and three ways to the file beside the package: by
    // parent folders, by absolute path and by a file address.
    for (const std::string& address : std::vector<std::string>{"", "missing", "assets", "assets/../../secret",
                                                               folder / "secret", "file://" + folder / "secret"}) {
        LoadResult result;
        const Connection loading = startLoad({address}, [&](LoadResult answer) { result = std::move(answer); });
        Scheduler::instance().step();
        EXPECT_TRUE(result.error.ends_with('"' + address + '"')) << address;
    }
}

TEST_F(LoadingTest, AFileReadIntoRoomThatIsNotZeroedHasTheSameBytes) {
    std::string large;
    // The pattern repeats after 251 bytes, a prime, so a block that is missing or shifted by a
    // power of two would not match.
    for (int i = 0; i < 300'000; ++i) large.push_back(static_cast<char>(i * 31 % 251));
    folder.write("large", large);
    folder.write("empty", "");
    std::filesystem::create_directories(folder / "folder");
    for (const char* name : {"large", "empty"}) {
        const auto whole = readWholeFile(folder / name);
        ASSERT_TRUE(whole) << name;
        EXPECT_EQ(*whole, readFile(folder / name).value()) << name;
    }
    // No value stands for failure, while the empty file above gives a value that holds no bytes.
    EXPECT_EQ(readWholeFile(folder / "missing"), std::nullopt);
    EXPECT_EQ(readWholeFile(folder / "folder"), std::nullopt);
}

TEST(UrlEncoding, VariablesSurviveAndStrayPercentSignsStay) {
    const UrlVariables variables{{"a&b", "水 =+%"}, {"empty", ""}};
    EXPECT_EQ(encodeVariables(variables), "a%26b=%E6%B0%B4%20%3D%2B%25&empty=");
    EXPECT_EQ(decodeVariables(encodeVariables(variables)), variables);
    // None of these percent signs has two hexadecimal digits after it, and the plus does not turn
    // into a space.
    EXPECT_EQ(percentDecode("5%+%zz%4"), "5%+%zz%4");
}

TEST(Xml, RefusesWhatIsMalformedOrTooDeep) {
    // Well formed, so nothing but its depth can have it refused. A parser that recursed without a
    // limit would run out of stack here.
    std::string deep;
    for (int level = 0; level < 100'000; ++level) deep += "<a>";
    for (int level = 0; level < 100'000; ++level) deep += "</a>";
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), deep}) EXPECT_FALSE(parseXml(text));
}

}  // namespace
}  // namespace runtime
