/*
 * Keeps the latest frame as a picture and draws it fitted to the view port.
 */
#include "runtime/display/VideoPlane.h"

namespace runtime {

void VideoPlane::show(Pixels frame) { frame_ = Picture::fromPixels(std::move(frame)); }

void VideoPlane::draw(Canvas& canvas, const Paint& paint) const {
    if (frame_) canvas.draw(frame_, paint.nested(Matrix::fitting(frame_->bounds(), viewPort_)));
}

}  // namespace runtime
