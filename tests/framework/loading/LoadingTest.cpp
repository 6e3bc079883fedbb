/*
 * Follows files from a path or a configured group to loaded pictures, texts and movie libraries.
 * MovieLibraryManage loads lists and groups, the loader classes fetch single files, and the views
 * show the result. Loading advances with driver steps, so the tests count frames and collect
 * callback texts in notes, where both the order and a missing call can be seen. Several tests
 * cancel, close or replace a load midway, since its callback must then stay silent.
 */
#include "framework/loading/ByteLoader.h"
#include "framework/loading/LoadingV2.h"
#include "framework/loading/MovieLibraryManage.h"
#include "framework/loading/MovieLoader.h"
#include "framework/views/ImageLoader.h"
#include "framework/views/ObjectPoolingManage.h"
#include "tests/framework/WorldTest.h"

namespace framework {
namespace {

using runtime::SymbolDomain;

constexpr char kIcon[] = "assets/image/icon/1.png";

class LoadingTest : public WorldTest {
protected:
    /// Configures one group of these files.
    void configure(const std::string& group, const std::vector<std::string>& paths) {
        runtime::XmlElement element{.name = group};
        // The version goes into the request as "?r=1.2", which the test for a missing item looks
        // for in the error.
        for (const auto& path : paths) element.children.push_back({"item", {{"path", path}, {"ver", "1.2"}}});
        libraries.init({.name = "assets", .children = {element}});
    }
    // The callback refers to the fixture, so it must not be called after the test has ended.
    std::function<void()> note(std::string text) {
        return [this, text] { notes += text; };
    }

    MovieLibraryManage& libraries = MovieLibraryManage::instance();
    std::string notes;
};

TEST_F(LoadingTest, ThePathRuleLeavesOneAssetsRoot) {
    // White space at the ends, each "./" and an "assets/" folder at any depth are removed before
    // the root is put in front, so all four spellings name one file.
    for (const char* path : {"assets/game1/a.xml", "./assets/game1/a.xml", "game1/a.xml", " ./game1/./assets/a.xml "}) {
        EXPECT_EQ(MovieLibraryManage::getAssetsHead(path), "./assets/game1/a.xml") << path;
    }
}

TEST_F(LoadingTest, LibrariesLoadOneAfterAnotherAndAMissingOneStallsTheList) {
    libraries.loadMovie({}, note("empty "));
    libraries.loadMovie({"ui", "music"}, note("both "));
    driver.step();
    EXPECT_EQ(notes, "empty ");
    // One library is loaded per frame, so after the first step the sound from the second one can't
    // be there yet.
    EXPECT_FALSE(SymbolDomain::instance().has("hint.wav"));
    driver.step();
    EXPECT_EQ(notes, "empty both ");
    EXPECT_TRUE(SymbolDomain::instance().has("hint.wav"));

    const auto& errors = expectErrors();
    // The list waits for the missing library: "ui" behind it isn't reached and the callback never
    // comes, however many frames pass.
    libraries.loadMovie({"missing", "ui"}, note("never"));
    driver.step(5);
    EXPECT_EQ(notes, "empty both ");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("./assets/movie/missing.movie"), std::string::npos);
}

TEST_F(LoadingTest, AGroupCallsOnlyItsLatestCallbackAndLaterOnesAtOnce) {
    configure("img1", {kIcon, "movie/ui.movie"});
    libraries.onProgressFun = [&](double loaded, double total) { notes += loaded == total && total > 0 ? "+" : "?"; };
    libraries.load("img1", note("first"));
    // The group is still loading, so this callback takes the place of the first one. Once the
    // group is complete, load calls back before it returns, and so it does for a group without any
    // configuration.
    libraries.load("img1", note("second "));
    driver.step(2);
    libraries.load("img1", note("third "));
    libraries.load("movie1", note("empty"));

    EXPECT_EQ(notes, "++second third empty");
    EXPECT_TRUE(libraries.getData("img1")->pictureAt(0));
    // The second item is a movie and not a picture, so asking for it as one gives nothing.
    EXPECT_FALSE(libraries.getData("img1")->pictureAt(1));
}

TEST_F(LoadingTest, AGroupOfTextsMayReplaceItselfFromItsCallback) {
    configure("xml1", {"data/help1.txt", "data/help1.txt"});
    std::shared_ptr<Library> loaded;
    const auto done = [&] {
        loaded = libraries.getData("xml1");
        // Drops the configuration while the group is still calling back. The shared pointer taken
        // just before keeps the texts alive, and a later getData finds a new, incomplete library.
        libraries.init({});
    };
    libraries.load("xml1", done, MovieLibraryManage::XML_TYPE);
    driver.step(2);
    ASSERT_TRUE(loaded);
    EXPECT_NE(loaded->textAt(0), "");
    EXPECT_EQ(loaded->textAt(1), loaded->textAt(0));
    EXPECT_FALSE(libraries.getData("xml1")->isComplete);
}

TEST_F(LoadingTest, AMissingItemStallsItsGroup) {
    const auto& errors = expectErrors();
    configure("img1", {kIcon, "image/missing.png", kIcon});
    libraries.load("img1", note("never"));
    driver.step(5);
    EXPECT_EQ(notes, "");
    // Items load in order, so the icon behind the missing picture is never added.
    EXPECT_EQ(libraries.getData("img1")->dataArray.size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("./assets/image/missing.png?r=1.2"), std::string::npos);
}

TEST_F(LoadingTest, AModuleStartsTheDocumentThatItsPackNames) {
    struct Module : TOQTimeline {
        explicit Module(std::function<void()> start) : start(std::move(start)) {}
        void onStage() override { start(); }
        std::function<void()> start;
    };
    // The class has to be defined under the name in the pack before the movie loads, because the
    // loader creates its document from it. The document comes on stage first, and the loader's own
    // callback follows.
    SymbolDomain::instance().defineDocument("DURAdav1.DocumentClass",
                                            [&] { return std::make_shared<Module>(note("started ")); });
    const auto loader = std::make_shared<MovieLoader>(note("loaded"));
    loader->onLoad("GV1.movie");
    driver.show(loader);
    driver.step();
    EXPECT_EQ(notes, "started loaded");
    loader->removeAllChild();
    EXPECT_FALSE(loader->stage() || loader->content());
}

TEST_F(LoadingTest, ALoaderReportsFailureTakesTheBytesRoadOrIsCancelled) {
    expectErrors();
    // A text file is no picture, so the failure callback runs instead of the first one.
    const LibraryLoader damaged("./assets/data/help1.txt", note("never"), note("damaged "));
    // The final false chooses loading by way of the bytes; the picture must arrive all the same.
    const LibraryLoader byBytes(kIcon, note("bytes"), {}, false);
    LibraryLoader cancelled(kIcon, note("never"));
    cancelled.removeAllChild();
    driver.step(2);
    EXPECT_EQ(notes, "damaged bytes");
    EXPECT_GT(byBytes.width(), 0);
}

TEST_F(LoadingTest, AClosedImageViewHandsItsPictureToTheNext) {
    ViewContainer& layer = *world().game;
    // Closed before its file has arrived, this view never calls back, yet its picture goes to the
    // pool. The next view takes it at once, although the path is spelled differently, and the
    // third finds the pool empty and has to load.
    layer.addView<ImageLoader>(kIcon, note("never"))->close();
    driver.step();
    const auto reused = layer.addView<ImageLoader>("./image/icon/1.png", note("reused "));
    const auto fresh = layer.addView<ImageLoader>(kIcon, note("fresh"));
    EXPECT_EQ(notes, "reused ");
    EXPECT_GT(reused->width(), 0);
    EXPECT_EQ(fresh->width(), 0);
    driver.step();
    EXPECT_EQ(notes, "reused fresh");

    // Nobody has asked for this name before, so the pool doesn't keep the object.
    ObjectPoolingManage::addObj("never fetched", std::make_shared<MovieLoader>());
    EXPECT_FALSE(ObjectPoolingManage::getObj("never fetched"));
}

TEST_F(LoadingTest, TheLoadingScreenShowsProgressAndLeavesWhenItsListIsDone) {
    SymbolDomain::instance().defineDocument("DocumentClass", [] { return std::make_shared<runtime::Clip>(); });
    SymbolDomain::instance().loadPackaged("./GameV1.movie");
    const auto screen = std::make_shared<LoadingV2>();
    driver.show(screen);
    // Taken before any progress is reported, because the label moves along with the bar; 50 of 200
    // is 25%.
    const double rest = driver.find("numInfo")->x();
    screen->onProgressFun(50, 200);
    EXPECT_EQ(driver.textOf("numInfo/info"), "25%");
    EXPECT_EQ(driver.find("numInfo")->x(), rest + 83);

    screen->loadMovie({"ui"}, note("done"));
    driver.step();
    EXPECT_EQ(notes, "done");
    EXPECT_FALSE(screen->stage());
}

TEST_F(LoadingTest, AListenerMayEndTheLoadThatItHearsOf) {
    LibraryLoader cleaned(kIcon, note("never"));
    // The loader is cleaned up from inside its own signal, so after the listener returns it must
    // neither set its content nor call back.
    const auto cleaning = cleaned.progressed.connect([&](double, double) { cleaned.cleanup(); });
    auto bytes = std::make_unique<ByteLoader>(kIcon, note("never"));
    // The exchange leaves the loader in a temporary that is destroyed at the end of this
    // statement, so url is read in time and the loader dies while still sending its signal.
    const auto dropping = bytes->completed.connect([&] { notes += std::exchange(bytes, nullptr)->url; });
    driver.step();
    EXPECT_EQ(notes, kIcon);
    EXPECT_FALSE(cleaned.content());
}

}  // namespace
}  // namespace framework
