/*
 * Plays sounds of one constant level through SDL's disk driver and judges the mix by the last
 * sample of the raw file that it writes. The fixture makes its sounds with ffmpeg, and the tests
 * set volumes, then step the run until the output stands at the level that these volumes add up
 * to. Whether the audio device is held is read from the open descriptors of the process.
 */
#include "runtime/audio/Audio.h"

#include <cstring>

#include "tests/support/FolderTest.h"
#include "tests/support/RealTime.h"

namespace runtime {
namespace {

/// Plays through the real mixer into a file. The sounds are constant levels, so the output tells what was mixed.
class AudioTest : public support::FolderTest {
protected:
    // A quarter of full scale for signed 16-bit samples, 0.25 * 32768, to match the 0.25 that
    // ffmpeg is given below.
    static constexpr int kLevel = 8192;

    AudioTest() { Environment::instance().headless = false; }

    std::shared_ptr<Sound> level(const std::string& name) {
        EXPECT_TRUE(folder.run("ffmpeg -v error -f lavfi -i 'aevalsrc=0.25|0.25:d=0.2:s=44100' " + name));
        return Sound::load(name);
    }

    /// Whether the output comes to stand at that level.
    bool reaches(int expected, int tolerance = 0) {
        return support::stepUntil([&] {
            const std::string output = folder.read("output.raw");
            std::int16_t last = 0;
            if (output.size() < sizeof last) return false;
            // The bytes of a string need not be aligned for a 16-bit read, so they are copied out.
            std::memcpy(&last, &output[output.size() - sizeof last], sizeof last);
            return std::abs(last - expected) <= tolerance;
        });
    }

    bool deviceIsOpen() {
        // A descriptor may be gone by the time its link is read. With the error code that gives an
        // empty path, which matches nothing, instead of an exception.
        std::error_code gone;
        for (const auto& file : std::filesystem::directory_iterator("/proc/self/fd")) {
            if (std::filesystem::read_symlink(file, gone) == folder / "output.raw") return true;
        }
        return false;
    }

    support::ScopedVariable driver{"SDL_AUDIODRIVER", "disk"};
    support::ScopedVariable output{"SDL_DISKAUDIOFILE", folder / "output.raw"};
};

TEST_F(AudioTest, ChannelsOverlapWithTheirOwnVolumesAndSilenceClosesTheDevice) {
    const auto sound = level("level.wav");
    const auto music = Audio::instance().play(sound, 10000, Audio::Use::Music);
    music->setVolume(0.5);
    // 4096 for the music alone. The levels after it are 4096 + 8192 = 12288, then 4096 + 2048 =
    // 6144, and 2048 once the music has stopped.
    ASSERT_TRUE(reaches(kLevel / 2));
    const auto effect = Audio::instance().play(sound, 10000);
    ASSERT_TRUE(reaches(kLevel / 2 + kLevel));
    effect->setVolume(0.25);
    ASSERT_TRUE(reaches(kLevel / 2 + kLevel / 4));
    music->stop();
    ASSERT_TRUE(reaches(kLevel / 4));

    Audio::instance().stopAll();
    ASSERT_TRUE(deviceIsOpen());
    ASSERT_TRUE(support::stepUntil([&] { return !deviceIsOpen(); }));
    EXPECT_FALSE(Scheduler::instance().idleMilliseconds());

    Audio::instance().play(sound, 10000);
    EXPECT_TRUE(reaches(kLevel));
}

TEST_F(AudioTest, PlaysCompressedSoundsAndEndsThem) {
    for (const auto& [name, use] : {std::pair("a.mp3", Audio::Use::Effect), std::pair("b.ogg", Audio::Use::Music)}) {
        Audio::instance().play(level(name), 10, use);
        // Lossy coding shifts the samples a little, so anything from 6144 to 10240 passes.
        ASSERT_TRUE(reaches(kLevel, kLevel / 4)) << name;
        ASSERT_TRUE(support::stepUntil([&] { return folder.read("output.raw").ends_with(std::string(40'000, 0)); }));
    }
}

TEST_F(AudioTest, WithoutADeviceItIsSilentAndAMissingFileIsNamed) {
    const support::ScopedVariable none("SDL_AUDIODRIVER", "none");
    const auto& errors = expectErrors();
    const auto channel = Audio::instance().play(level("level.wav"));
    Audio::instance().play(Sound::load("missing.mp3"));
    Scheduler::instance().advance(100);
    channel->setVolume(0.5);
    channel->stop();
    EXPECT_FALSE(deviceIsOpen());
    // The one error is that of the file; the lack of a device adds none.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("missing.mp3"), std::string::npos);
}

}  // namespace
}  // namespace runtime
