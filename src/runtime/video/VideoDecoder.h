#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/core/Bytes.h"
#include "runtime/display/Pixels.h"

namespace runtime {

/// Decodes an MP4 file from front to back. Times are milliseconds from its first picture.
class VideoDecoder {
public:
    /// Null when the file has no picture that can be decoded.
    static std::unique_ptr<VideoDecoder> open(const std::string& path);
    virtual ~VideoDecoder() = default;

    /// The whole sound track as a WAV file; empty when there is none.
    virtual Bytes soundTrack() = 0;
    /// Moves on to the last picture that is due by then; nothing when no new one is.
    virtual std::optional<Pixels> pictureAt(double time) = 0;
    /// Nothing at the end of the file, or where it is damaged.
    virtual std::optional<double> nextPictureTime() const = 0;
};

}  // namespace runtime
