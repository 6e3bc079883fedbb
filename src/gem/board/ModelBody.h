#pragma once

#include <memory>
#include <string>

#include "gem/bases/SurfaceBodies.h"

namespace gem {

/// The base of the board's views: a container that can show a clip of the board's atlas, centred on its position.
class ModelBody : public ViewSSpriteBody {
public:
    /// With a prefix, the view shows that clip at once (see addMc).
    explicit ModelBody(const std::string& prefix = {}, bool centreClip = false);

    /// Adds the clip whose frames begin with the prefix; `centreClip` also moves it back by half its size.
    std::shared_ptr<framework::SClip> addMc(const std::string& prefix, bool centreClip = false);
    /// Removes the children without disposing them.
    void clearSubBody() { removeChildren(); }

    /// Runs after the view has been disposed.
    virtual void cleanup() {}
    void dispose() final;

    /// The prefix of the view's own clip; empty for a view made without one.
    const std::string libID;
    /// That clip, or null.
    const std::shared_ptr<framework::SClip> mySClip;
};

}  // namespace gem
