/*
 * Makes a one-second clip with ffmpeg and checks it at two levels: the decoder alone, asked for
 * pictures and sound directly, and a stream that plays the clip onto the stage's video plane. The
 * tests move the scheduler by hand with advance or step, so each check stands at a chosen
 * millisecond. The last test gives the stream files it cannot play.
 */
#include <dlfcn.h>

extern "C" {
#include <libavcodec/version.h>
}

#include "runtime/audio/Audio.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/system/SharedLibrary.h"
#include "runtime/video/VideoDecoder.h"
#include "runtime/video/VideoStream.h"
#include "tests/support/FolderTest.h"

namespace runtime {
namespace {

class VideoTest : public support::FolderTest {
protected:
    /// Half a second of red and half a second of blue, with a tone.
    void SetUp() override {
        // At 10 pictures a second, red falls due from 0 to 400 ms and blue from 500 to 900 ms.
        ASSERT_TRUE(folder.run(
            "ffmpeg -v error -filter_complex 'color=red:50x30:10:0.5[a];color=blue:50x30:10:0.5[b];[a][b]concat;"
            "sine=d=1' -pix_fmt yuv420p clip.mp4"));
    }
};

TEST_F(VideoTest, DecodesEachPictureAtItsTimeAndTheSoundTrack) {
    const auto decoder = VideoDecoder::open(folder / "clip.mp4");
    ASSERT_TRUE(decoder);
    // Lossy coding shifts colours slightly, so only the top bit of each channel is compared, at
    // the last pixel of the 50x30 picture.
    const auto strongChannels = [](const Pixels& picture) { return picture.at(49, 29) & 0x80808080; };
    EXPECT_EQ(strongChannels(decoder->pictureAt(0).value()), 0x80800000);
    // The picture of 0 ms has been given and the next is due at 100 ms, so 99 ms brings nothing
    // new.
    EXPECT_FALSE(decoder->pictureAt(99));
    EXPECT_EQ(strongChannels(decoder->pictureAt(499).value()), 0x80800000);
    EXPECT_EQ(strongChannels(decoder->pictureAt(500).value()), 0x80000080);
    EXPECT_TRUE(decoder->pictureAt(900));
    EXPECT_FALSE(decoder->nextPictureTime());

    folder.write("track.wav", asText(decoder->soundTrack()));
    // At 1000 one-byte mono samples a second, the file's size in bytes is the sound's length in
    // milliseconds.
    ASSERT_TRUE(folder.run("ffmpeg -v error -i track.wav -f u8 -ar 1000 -ac 1 milliseconds"));
    EXPECT_NEAR(static_cast<double>(folder.read("milliseconds").size()), 1000, 50);
}

TEST_F(VideoTest, PlaysOnThePlaneAndLetsTheGameSleepAfterwards) {
    // The detached handlers hold this text by reference, so it is declared before the stream and
    // outlives it.
    std::string heard;
    VideoStream stream;
    stream.started.connect([&] { heard += "started "; }).detach();
    stream.ended.connect([&] { heard += "ended"; }).detach();
    // The decoder's libraries are let go with it.
    const auto decoderLoaded = [] {
        // RTLD_NOLOAD finds the library only if it is already loaded, but a hit adds a reference,
        // which dlclose must give back.
        void* const handle = ::dlopen("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR), RTLD_LAZY | RTLD_NOLOAD);
        if (handle) ::dlclose(handle);
        return handle != nullptr;
    };
    stream.play("clip.mp4");
    Scheduler::instance().advance(500);
    EXPECT_EQ(heard, "started ");
    EXPECT_TRUE(decoderLoaded());
    Scheduler::instance().advance(600);
    EXPECT_EQ(heard, "started ended");
    EXPECT_EQ(decoderLoaded(), !SharedLibrary::kLetsGo);
    EXPECT_TRUE(Stage::instance().videoPlane().showing());
    EXPECT_FALSE(Scheduler::instance().idleMilliseconds());

    stream.close();
    EXPECT_FALSE(Stage::instance().videoPlane().showing());
    EXPECT_TRUE(Audio::instance().played.at(0)->stopped());
}

TEST_F(VideoTest, AMissingOrDamagedFileFailsByName) {
    folder.write("cut.mp4", folder.read("clip.mp4").substr(0, 500));
    for (const char* name : {"missing.mp4", "cut.mp4"}) {
        std::string failure;
        VideoStream stream;
        stream.failed.connect([&](const std::string& text) { failure = text; }).detach();
        stream.play(name);
        Scheduler::instance().step();
        // If no failure was signalled the text is still empty and the search finds nothing, so
        // this also proves that the signal came.
        EXPECT_NE(failure.find(name), std::string::npos);
    }
}

}  // namespace
}  // namespace runtime
