#include "runtime/video/VideoStream.h"

#include "runtime/audio/Audio.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Files.h"
#include "runtime/video/VideoDecoder.h"

namespace runtime {

VideoStream::VideoStream() = default;

VideoStream::~VideoStream() { close(); }

void VideoStream::play(const std::string& address) {
    close();
    timer_ = Scheduler::instance().after(0, [this, address] { open(address); });
}

void VideoStream::close() {
    timer_.disconnect();
    decoder_.reset();
    if (const auto sound = std::move(sound_)) sound->stop();
    Stage* const stage = runLongIfAlive<Stage>();
    if (std::exchange(showing_, false) && stage) stage->videoPlane().clear();
}

void VideoStream::open(const std::string& address) {
    const auto path = packagedFilePath(address);
    decoder_ = path ? VideoDecoder::open(*path) : nullptr;
    if (!decoder_) return failed.emit("cannot play the video \"" + address + "\"");

    // The track is long and seldom played: decoded whole and kept, it would hold megabytes for the rest of the run.
    const auto track = std::make_shared<Bytes>(decoder_->soundTrack());
    if (!track->empty()) {
        sound_ = Audio::instance().play(std::make_shared<Sound>(address, *track, track), 1, Audio::Use::Music);
    }
    // The clock has stood still while the file was opened; the video's time starts when it runs again.
    timer_ = Scheduler::instance().after(0, [this] {
        startTime_ = Scheduler::instance().now();
        advance();
    });
    started.emit();
}

void VideoStream::advance() {
    Scheduler& scheduler = Scheduler::instance();
    const double position = scheduler.now() - startTime_;
    if (auto picture = decoder_->pictureAt(position)) {
        Stage::instance().videoPlane().show(std::move(*picture));
        showing_ = true;
    }
    const auto next = decoder_->nextPictureTime();
    timer_ = scheduler.after(next ? *next - position : 0, [this, more = next.has_value()] {
        if (more) return advance();
        decoder_.reset();
        ended.emit();
    });
}

}  // namespace runtime
