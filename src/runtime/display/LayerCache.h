#pragma once

#include "runtime/display/Canvas.h"
#include "runtime/display/Filter.h"

namespace runtime {

/// The pictures of a display object that has to be painted apart, for a filter or a shaped mask. While the same strokes
/// come in, the same picture goes out, so its pixels stay cached.
class LayerCache {
public:
    const PictureRef& filteredPicture(Canvas content, const Filters& filters);
    const PictureRef& maskedPicture(Canvas content, Canvas mask);

private:
    Canvas unfiltered_;
    PictureRef unfilteredPicture_;
    Filters filters_;
    PictureRef filtered_;

    Canvas unmasked_;
    Canvas mask_;
    PictureRef masked_;
};

}  // namespace runtime
