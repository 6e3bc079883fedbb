#pragma once

#include <memory>
#include <string>

#include "runtime/core/Signal.h"

namespace runtime {

class SoundChannel;
class VideoDecoder;

/// Plays a packaged video file by the run's clock: its pictures on the stage's video plane, its sound on a channel of
/// its own. The last picture stays when it has ended.
class VideoStream {
public:
    VideoStream();
    ~VideoStream();

    /// Opens the file on the next frame; then `started` or `failed` follows.
    void play(const std::string& address);
    /// Stops playing, clears the plane and lets go of the file.
    void close();

    Signal<> started;
    Signal<> ended;
    /// The file is missing or is no video; the text names it.
    Signal<const std::string&> failed;

private:
    void open(const std::string& address);
    /// Shows the latest picture that is due, and waits for the next.
    void advance();

    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<SoundChannel> sound_;
    double startTime_ = 0;
    bool showing_ = false;
    Connection timer_;
};

}  // namespace runtime
