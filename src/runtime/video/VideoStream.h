#pragma once

#include <memory>
#include <string>

#include "runtime/core/Bytes.h"
#include "runtime/core/Signal.h"

namespace runtime {

class VideoDecoder;

/// One opaque picture of a video: rows from the top, four bytes a pixel in the order red, green, blue, alpha.
struct VideoFrame {
    int width = 0;
    int height = 0;
    Bytes pixels;
};

/// Plays the pictures of a packaged video file by the run's clock. Whoever shows them listens to `frameChanged`.
class VideoStream {
public:
    VideoStream();
    ~VideoStream();

    /// Opens the file on the next frame; then `started` or `failed` follows.
    void play(const std::string& address);
    /// Stops playing and lets go of the file.
    void close();
    /// The picture to show now; the last one stays when the video has ended.
    const VideoFrame& frame() const { return frame_; }

    Signal<> started;
    Signal<const VideoFrame&> frameChanged;
    Signal<> ended;
    /// The file is missing or is no video; the text names it.
    Signal<const std::string&> failed;

private:
    void open(const std::string& address);
    void advance();

    std::unique_ptr<VideoDecoder> decoder_;
    VideoFrame frame_;
    double startTime_ = 0;
    Connection timer_;
};

}  // namespace runtime
