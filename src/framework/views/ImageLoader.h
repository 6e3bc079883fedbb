#pragma once

#include "framework/views/ViewContainer.h"

namespace framework {

class LibraryLoader;

/// A view of a picture file. Its loader goes to a pool when it closes, so that the next view of that file shows at
/// once.
class ImageLoader : public ViewContainer {
public:
    /// Unless it is `exact`, the address goes through the assets' path rule. `onComplete` runs when the picture is
    /// there: before the constructor returns if it was pooled, never if the view closes first.
    explicit ImageLoader(std::string_view address, Callback onComplete = {}, bool exact = false);

    void cleanup() override;

    const std::string url;

private:
    std::shared_ptr<LibraryLoader> myLoader;
};

}  // namespace framework
