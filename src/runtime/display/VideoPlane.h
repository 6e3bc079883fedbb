#pragma once

#include "runtime/display/Underlay.h"

namespace runtime {

/// Where a video shows: beneath the display list and every other underlay.
class VideoPlane : public Underlay {
public:
    /// The part of the stage that the frames are stretched over.
    void setViewPort(const Rect& area) { viewPort_ = area; }

    /// Shows an opaque frame until the next one, or until clear().
    void show(Pixels frame);
    void clear() { frame_.reset(); }
    bool showing() const { return frame_ != nullptr; }

    void draw(Canvas& canvas, const Paint& paint) const override;

private:
    Rect viewPort_;
    PictureRef frame_;
};

}  // namespace runtime
