/*
 * Writes clip, score and picture sources into a scratch folder, bakes them into packs and loads
 * these through the real symbol domain. Most tests go from write to bake to load, and then look at
 * the clip tree, at rendered pixels or at the collected errors. The baked packs also serve as raw
 * material for damaged ones. A test must bake before it loads, and a library stays known to the
 * domain once it is loaded.
 */
#include "package/Package.h"

#include "baking/Files.h"
#include "runtime/core/Environment.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/movie/PackFormat.h"
#include "runtime/movie/SymbolDomain.h"
#include "runtime/text/TextField.h"
#include "runtime/xml/Xml.h"
#include "tests/support/Driver.h"
#include "tests/support/RunTest.h"
#include "tests/support/Scratch.h"

namespace {

using namespace runtime;
namespace fs = std::filesystem;

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

/// Bakes small source trees of its own, and loads what comes out.
class Package : public support::RunTest {
protected:
    // The members are ready when this body runs, so root_ can be used although it is declared at
    // the end of the class. The rule packs the clips of art/ui and the sounds of sound/cues, whose
    // names get the suffix .wav.
    Package() {
        Environment::instance().packageFolder = root_ / "out";
        write("art/package.clip", "pack ui.movie\n  clips ui\n  sounds cues suffix=.wav\n");
    }

    void write(const std::string& path, const std::string& text) { assets::updateFile(root_ / path, text); }
    std::string baked(const std::string& path) { return assets::readFile(root_ / "out" / path); }
    // Returns how many pictures and sounds had to be baked afresh, which is 0 when nothing has
    // changed.
    std::size_t bake() { return assets::buildPackage({root_, root_ / "out", root_ / "cache"}); }

    // Turns the thrown mistake into its message. A bake that succeeds gives a text that matches no
    // expected message, so a missing mistake fails the comparison.
    std::string mistake() {
        try {
            bake();
        } catch (const assets::Mistake& found) {
            return found.what();
        }
        return "no mistake";
    }

    /// Bakes and loads a library with a clip "A", and shows that.
    std::shared_ptr<Clip> show(const std::string& clips) {
        write("art/ui/a.clip", clips);
        bake();
        domain.loadPackaged("ui.movie");
        auto clip = domain.makeClip("A");
        driver.show(clip);
        return clip;
    }

    SymbolDomain& domain = SymbolDomain::instance();
    support::Driver driver;

private:
    // Must stay above root_: members are initialised in the order of their declaration, and root_
    // takes its path from this one.
    support::ScratchFolder folder_;
    fs::path root_ = folder_.path();
};

TEST_F(Package, AClipComesBackWithItsFramesChildrenAndPictures) {
    const auto clip = show(R"(
clip A frames=5
  text txt 0 100 200 30 "你好" size=20 color=#102030 font=bold align=right
  frame 1,3..4
    rect 10 10 40 20 fill=#FF0000 shadow=yes name=red
  frame 2
    place B inner 10 10 frame=2
clip B
  frame 2
    rect 0 0 40 20 fill=#0000FF crop=10
)");
    EXPECT_EQ(clip->totalFrames(), 5);
    const auto text = clip->child<TextField>("txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "你好");
    EXPECT_EQ(text->style(), (TextStyle{Font::Sans, 20, 0x102030, true, TextAlign::Right, VerticalAlign::Middle}));

    EXPECT_EQ(clip->childByName("red")->boundsInParent(), (Rect{10, 10, 40, 20})) << "a shadow has no size";
    // The picture is rendered at two pixels to a design pixel. The box from 10,10 with size 40 by
    // 20 thus covers the pixels 20 to 99 across and 20 to 59 down, and 99,59 is its last corner.
    // Row 62 lies just below it, where the shadow falls.
    const Pixels first = driver.render(2);
    EXPECT_EQ(first.at(20, 20), kRed);
    EXPECT_EQ(first.at(99, 59), kRed);
    EXPECT_NE(first.at(60, 62), first.at(400, 400)) << "the shadow shows below the box";

    clip->gotoAndStop(2);
    EXPECT_FALSE(clip->childByName("red"));
    // The text stands outside the frame blocks, so it must be the very same object after the jump.
    // A field made anew would lose whatever the game had put into it.
    EXPECT_EQ(clip->child<TextField>("txt"), text);
    const Pixels second = driver.render();
    // B is placed at 10,10 and its box is cropped to 10, so blue ends at 20 across: pixel 19 is
    // inside and 21 is outside.
    EXPECT_EQ(second.at(19, 15), kBlue);
    EXPECT_EQ(second.at(21, 15), second.at(200, 200));

    EXPECT_NE(baked("symbols.tsv").find("ui.movie\tclip\tA\t5\t1..4\n"), std::string::npos);
}

TEST_F(Package, DrawingsTakeMarkupFilesAndColourEmoji) {
    write("art/half.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2">
        <rect width="1" height="2" fill="#00f"/></svg>)");
    write("icons.tsv", "id\ticon\n1\t🟩\n\n");
    // With view=4,4 on 40 by 40 pixels one unit is 10 pixels, so the red box covers 20 to 40
    // across and 0 to 20 down. The SVG is 2 units wide on 40 pixels, and its blue half ends at
    // 120. The g element has no closing tag in the clip, yet its fill must reach the box inside
    // it.
    show(R"(
clip A
  drawing 0 0 40 40 view=4,4
    <g fill="#f00">
      <rect x="2" width="2" height="2"/>
  svg half.svg 100 0 40 40
  rows icons.tsv icon=1
    emoji $icon 200 0 40
)");
    const Pixels screen = driver.render();
    const std::uint32_t ground = screen.at(300, 300);
    EXPECT_EQ(screen.at(38, 18), kRed);
    EXPECT_EQ(screen.at(38, 22), ground);
    EXPECT_EQ(screen.at(118, 38), kBlue);
    EXPECT_EQ(screen.at(122, 38), ground);
    const std::uint32_t green = screen.at(220, 20);
    // The exact shade depends on the emoji font, so only a green channel well above the blue one
    // is asked for. The shift binds tighter than the mask, which picks out the green byte.
    EXPECT_GT(green >> 8 & 0xFF, (green & 0xFF) + 60);
}

TEST_F(Package, AtlasesFontsAndLooseImagesAreMeasuredInDesignPixels) {
    // The wide region is 500 by 10 but is given a drawing of 900 by 900. What sticks out must be
    // cut off, or red would run into the small region next to it.
    write("art/package.clip", R"(
pack gems.movie
  atlas gems
    region wide 500 10
      rect 0 0 900 900 fill=#FF0000
    region small 20 20
      rect 0 0 20 20 fill=#0000FF
  font digits 20
    glyph 分 12 24
      rect 0 0 12 24 fill=#FF0000
image badge.png 30 10
  rect 0 0 30 10 fill=#FF0000
)");
    bake();
    domain.loadPackaged("gems.movie");
    const auto regions = parseXml(domain.findText("gems").value()).value().childrenNamed("region");
    ASSERT_EQ(regions.size(), 2U);
    EXPECT_EQ(regions[1].attribute("name"), "small");
    // Where a region lands in the atlas is for the baker to decide, so the place is read from the
    // baked XML and not assumed.
    const Rect small{std::stod(regions[1].attribute("x")), std::stod(regions[1].attribute("y")), 20, 20};
    EXPECT_EQ(Picture::region(domain.findImage("gems"), small)->rasterize(40, 40), Pixels(40, 40, kBlue));

    const XmlElement font = parseXml(domain.findText("digits").value()).value();
    EXPECT_EQ(font.child("chars").child("char").attribute("id"), std::to_string(U'分'));

    const auto badge = std::dynamic_pointer_cast<Bitmap>(domain.loadPackaged("badge.png"));
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->width(), 30);
    // The bitmap is 30 wide in design pixels, while its picture holds two pixels for each of them.
    EXPECT_EQ(badge->picture()->density(), 2);
}

TEST_F(Package, OnlyWhatChangedIsBakedAgain) {
    const std::string circle = "clip A\n  circle 5 5 5 fill=#FF0000\n";
    write("art/ui/a.clip", circle + "  circle 50 50 5 fill=#FF0000\n  rect 0 0 5 5 fill=#FF0000\n");
    write("sound/cues/ding.abc", "X:1\nL:1/8\nK:C\nce|\n");
    // Three things are baked: the circle, the box and the sound. Where a circle stands belongs to
    // the clip and not to its picture, so both circles share one.
    EXPECT_EQ(bake(), 3U) << "the two circles are one picture";
    const std::string before = baked("ui.movie");
    EXPECT_EQ(bake(), 0U);
    EXPECT_EQ(baked("ui.movie"), before);

    write("art/ui/a.clip", circle + "  rect 0 0 5 5 fill=#0000FF\n");
    // Only the blue box is new. The circle comes from the cache, and dropping its second use bakes
    // nothing.
    EXPECT_EQ(bake(), 1U);
    EXPECT_NE(baked("ui.movie"), before);
    domain.loadPackaged("ui.movie");
    EXPECT_TRUE(domain.findSound("ding.wav"));
    EXPECT_FALSE(domain.findSound("ding"));
}

TEST_F(Package, AMistakeIsReportedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"clip A\n  rectt 0 0 1 1", "2: there is no element or piece 'rectt'"},
        {"clip A\n  rect 0 0 1 fill=#FFF", "2: rect: 'h' is missing"},
        {"clip A\n  rect 0 0 1 1 colour=#FFF", "2: rect: there is no 'colour'"},
        {"clip A\n  rect 0 0 wide 1 fill=#FFF", "2: rect: 'w' must be a number"},
        {"clip A\n  rect 0 0 1 1 fill=pink", "2: 'pink' is not a colour"},
        {"clip A\n    area 0 0 1 1\n  area 0 0 1 1", "3: this indent matches no line above"},
        {"clip A\n  label \"open 0 0 1 1", "2: a quote is not closed"},
        {"clip A\n  area 0 0 {1 / 0} 1", "2: division by zero"},
        {"clip A frames=2\n  frame 3\n    area 0 0 1 1", "1: clip: it has content on frame 3"},
        {"clip A\nclip A", "2: 'A' is already defined at art/ui/a.clip:1"},
        {"clip A\n  place B b", "2: ui.movie has no clip 'B'"},
        {"clip A\n  place B b\nclip B\n  place A a", "2: 'A' would hold itself"},
        {"piece p\n  p\nclip A\n  p", "2: 'p' uses itself without end"},
        {"clip A\n  svg none.svg 0 0 1 1", "2: there is no file"},
        {"clip A\n  emoji 栀 0 0 9", "2: '栀' is not one emoji"},
        {"clip A\n  emoji 🌸🌸 0 0 9", "2: '🌸🌸' is not one emoji"},
        {"clip A\n  drawing 0 0 9 9\n    <rect x=1/>", "2: rsvg-convert failed"},
    };
    // Each source replaces the one before it in the same file, so one mistake cannot hide the
    // next. Only the start of the message is compared, since the text of an outside tool may
    // follow.
    for (const auto& [source, expected] : cases) {
        write("art/ui/a.clip", source);
        const std::string message = mistake();
        EXPECT_TRUE(message.starts_with(std::string("art/ui/a.clip:") + expected)) << message;
    }

    // Empties the clip file first, as the last case left a mistake there that would be reported in
    // place of the score's.
    write("art/ui/a.clip", "");
    write("sound/cues/bad.abc", "X:1\nL:1/8\nK:C\nce|\nc?e|\n");
    EXPECT_TRUE(mistake().starts_with("sound/cues/bad.abc:5: ")) << mistake();
    write("art/stray/b.clip", "clip B");
    // The bad score is still there, so this also shows that a folder without a pack is reported
    // before it.
    EXPECT_EQ(mistake(), "art/stray/b.clip:1: no pack takes the clips of this folder");
}

TEST_F(Package, TheFirstDefinitionOfANameWinsAndAModuleStartsItsDocument) {
    write("art/package.clip", "pack ui.movie\n  clips ui\npack module.movie document=Main\n  clips module\n");
    write("art/module/b.clip", "clip A frames=7\nclip B frames=3\n");
    show("clip A frames=2");

    const auto& errors = expectErrors();
    // No library with a B is loaded yet. The caller gets an empty clip of one frame and not null,
    // and the error is noted.
    EXPECT_EQ(domain.makeClip("B")->totalFrames(), 1);
    EXPECT_FALSE(domain.loadPackaged("module.movie"));
    EXPECT_EQ(errors, (std::vector<std::string>{"no loaded library has the clip B",
                                                "module.movie starts the unknown document class Main"}));

    // The factory makes B, which stands in this same module, so the library's clips must be known
    // by the time it runs. A was defined by ui.movie first and keeps its 2 frames, not the 7 of
    // the module.
    domain.defineDocument("Main", [this] { return domain.makeClip("B"); });
    const auto document = std::dynamic_pointer_cast<Clip>(domain.loadPackaged("module.movie"));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->totalFrames(), 3);
    EXPECT_EQ(domain.makeClip("A")->totalFrames(), 2);
}

TEST_F(Package, EveryCutAndEveryChangedByteIsAnErrorThatNamesTheFile) {
    write("art/ui/a.clip", "clip A\n  rect 0 0 2 2 fill=#FF0000\n");
    bake();
    const std::string whole = baked("ui.movie");
    const auto& errors = expectErrors();
    for (std::size_t at = 0; at < whole.size(); ++at) {
        Bytes changed(whole.begin(), whole.end());
        changed[at] ^= 0x10;
        EXPECT_FALSE(domain.load("./ui.movie?r=1", changed)) << at;
        // Cutting to this length also drops the byte changed above, so what is left is a true
        // beginning of the whole file. At 0 it is empty input. Each position thus gives two
        // errors, one for the change and one for the cut.
        changed.resize(at);
        EXPECT_FALSE(domain.load("./ui.movie?r=1", changed)) << at;
    }
    // No failed load may leave a clip behind, not even when the damage comes after the entry of A.
    EXPECT_FALSE(domain.has("A"));
    ASSERT_EQ(errors.size(), 2 * whole.size());
    for (const std::string& error : errors) ASSERT_TRUE(error.starts_with("./ui.movie?r=1 is damaged: ")) << error;
}

TEST_F(Package, NonsenseUnderAGoodDigestGivesEmptyClips) {
    pack::Node clip;
    clip.children.push_back({.kind = pack::Node::Kind::Picture, .picture = 99});
    const Bytes lacksItsPicture = pack::writeClip(clip);
    const ByteView cutShort = ByteView(lacksItsPicture).first(lacksItsPicture.size() - 1);
    const auto kClip = pack::Entry::Kind::Clip;
    // The digest is worked out over the bad entries, so it fits and the load succeeds. The
    // nonsense comes to light only when a clip is made: A asks for picture 99, which the pack
    // lacks, and B is the same entry without its last byte.
    ASSERT_TRUE(
        domain.load("odd.movie", pack::writePack({"", {{kClip, "A", lacksItsPicture}, {kClip, "B", cutShort}}})));

    const auto& errors = expectErrors();
    EXPECT_EQ(domain.makeClip("A")->width(), 0);
    EXPECT_EQ(domain.makeClip("B")->numChildren(), 0);
    EXPECT_EQ(errors, (std::vector<std::string>{"odd.movie is damaged: an entry is missing",
                                                "odd.movie is damaged: it ends too early"}));
}

// Packs made by an earlier build are read by a later one, so the digest of every length of tail stays as it was.
TEST(PackDigest, StaysTheSameForEveryLengthOfTail) {
    Bytes bytes;
    for (int i = 0; i < 23; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 37 + 5));
    // The lengths lie on and beside multiples of eight, and 23 is two full eights and the longest
    // tail of seven.
    const std::vector<std::pair<std::size_t, std::uint64_t>> digests = {
        {0, 0x9E3779B97F4A7C15ULL}, {1, 0xD59DBAE3B5E8C8F3ULL},  {7, 0x8E400B7B718A37C9ULL}, {8, 0x4908B16A789A5659ULL},
        {9, 0xA99B62FB629B0EFEULL}, {16, 0xA8004B3615CBD50FULL}, {23, 0xDE51C07886BC3D0DULL}};
    for (const auto& [length, digest] : digests)
        EXPECT_EQ(pack::digest(ByteView(bytes).first(length)), digest) << length;
    // The second argument must count as well: the same 23 bytes give another digest than in the
    // last pair above.
    EXPECT_EQ(pack::digest(bytes, 3), 0xBFBABEAAE112690AULL);
}

}  // namespace
