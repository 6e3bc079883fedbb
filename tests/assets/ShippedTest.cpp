// The package that the build has baked from the real art and scores.

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "baking/Files.h"
#include "baking/Loudness.h"
#include "baking/Oven.h"
#include "runtime/core/Environment.h"
#include "runtime/display/Clip.h"
#include "runtime/movie/PackFormat.h"
#include "runtime/movie/SymbolDomain.h"
#include "runtime/text/TextField.h"
#include "tests/support/RunTest.h"

namespace {

using namespace runtime;
using assets::Samples;
using assets::SoundUse;
namespace fs = std::filesystem;

using Shipped = support::RunTest;

const fs::path kPackage = ZHIYU_PACKAGE_FOLDER;

// Writes the sound to a temporary file and has ffmpeg print it as raw 32-bit floats. The process
// id in the name keeps test processes that run side by side apart. No rate or channel count is
// asked for, so the samples come out interleaved as the file holds them.
Samples decode(ByteView sound) {
    const fs::path file = fs::temp_directory_path() / ("zhiyu-sound-" + std::to_string(getpid()) + ".ogg");
    assets::updateFile(file, asText(sound));
    const std::string raw = assets::runProgram({"ffmpeg", "-v", "quiet", "-i", file, "-f", "f32le", "-"});
    fs::remove(file);
    Samples samples(raw.size() / sizeof(float));
    std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(float));
    return samples;
}

TEST(Loudness, MeasuresTheStandardsReferenceTone) {
    Samples tone;
    for (int i = 0; i < 2 * assets::kSampleRate; ++i) {
        // An amplitude of 0.1 lies 20 dB below full scale, as 20 * log10(0.1) = -20, and that is
        // the expected reading. Each channel gets the same sample.
        const double sample = 0.1 * std::sin(2 * std::numbers::pi * 997 * i / assets::kSampleRate);
        tone.insert(tone.end(), assets::kChannels, static_cast<float>(sample));
    }
    EXPECT_NEAR(assets::loudness(tone, SoundUse::Cue), -20, 0.1);
}

TEST_F(Shipped, NoSoundIsSilentOrClipsAndAllAreEvenInLoudness) {
    constexpr double kLongestCueSeconds = 12;
    int measured = 0;
    for (const char* library : {"assets/movie/music.movie", "assets/game1/movie/music.movie"}) {
        const std::string file = assets::readFile(kPackage / library);
        for (const pack::Entry& entry : pack::readPack(asBytes(file)).entries) {
            SCOPED_TRACE(entry.name);
            const Samples samples = decode(entry.bytes);
            // The samples of the channels are interleaved, so the count is divided by the channels
            // first and then by the rate.
            const double seconds = static_cast<double>(samples.size()) / assets::kChannels / assets::kSampleRate;
            // Stops here when the decoder gave nothing, as peak and loudness mean little without
            // samples.
            ASSERT_GT(seconds, 0.1);
            EXPECT_LT(assets::peakOf(samples), 0.99F);
            // Sounds longer than 12 seconds are measured as tunes and the others as cues, but both
            // must land between -19 and -16.
            EXPECT_NEAR(assets::loudness(samples, seconds > kLongestCueSeconds ? SoundUse::Tune : SoundUse::Cue), -17.5,
                        1.5);
            ++measured;
        }
    }
    // Without this the test would pass on packs that hold no entries.
    EXPECT_GT(measured, 0);
}

// Walks down the tree from the given object and checks each text that it meets. Empty fields are
// passed over, as they have nothing to measure.
void expectTextsFit(DisplayObject& object) {
    if (auto* const field = dynamic_cast<TextField*>(&object); field && !field->text().empty()) {
        EXPECT_FALSE(field->isCutOff()) << field->text();
        EXPECT_EQ(field->missingGlyphs(), "") << field->text();
    }
    auto* const sprite = dynamic_cast<Sprite*>(&object);
    if (!sprite) return;
    if (auto* const clip = dynamic_cast<Clip*>(sprite)) {
        // Makes the content of each frame in turn. The clip is left on its last frame, and the
        // children of that frame are the ones visited below.
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) clip->gotoAndStop(frame);
    }
    for (const auto& child : sprite->children()) expectTextsFit(*child);
}

TEST_F(Shipped, EveryFrameOfEveryClipCanBeMadeAndItsOwnTextsFit) {
    Environment::instance().packageFolder = kPackage;
    SymbolDomain& domain = SymbolDomain::instance();
    int made = 0;
    for (const fs::path& path : assets::filesUnder(kPackage, ".movie")) {
        const std::string file = assets::readFile(path);
        const pack::Directory directory = pack::readPack(asBytes(file));
        // A library that starts an unknown document class does not load, so a plain clip is
        // registered under that name before the load.
        domain.defineDocument(directory.documentClass, [] { return std::make_shared<Clip>(); });
        // The domain takes names relative to the package folder, while the search gives paths that
        // begin with it.
        ASSERT_TRUE(domain.loadPackaged(path.lexically_relative(kPackage).string()));
        for (const pack::Entry& entry : directory.entries) {
            if (entry.kind != pack::Entry::Kind::Clip) continue;
            SCOPED_TRACE(entry.name);
            expectTextsFit(*domain.makeClip(entry.name));
            ++made;
        }
    }
    EXPECT_GT(made, 0);
}

}  // namespace
