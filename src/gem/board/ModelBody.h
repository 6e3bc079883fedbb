#pragma once

#include <memory>
#include <string>

#include "gem/bases/SurfaceBodies.h"

namespace gem {

/// The base of the board's views: a container that can show a clip of the board's atlas, centred on its position.
class ModelBody : public ViewSSpriteBody {
public:
    /// Adds the clip whose frames begin with the prefix; `centreClip` also moves it back by half its size.
    std::shared_ptr<framework::SClip> addMc(const std::string& prefix, bool centreClip = false);
    /// Removes the children without disposing them.
    void clearSubBody() { removeChildren(); }

    /// Runs after the view has been disposed.
    virtual void cleanup() {}
    void dispose() final;
};

}  // namespace gem
