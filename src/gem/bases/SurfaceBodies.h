#pragma once

#include <memory>

#include "framework/gpu/SClip.h"
#include "framework/gpu/SImage.h"
#include "framework/gpu/SSprite.h"
#include "gem/bases/Shared.h"

namespace gem {

// The bases of the module's GPU views. None has a per-frame hook, so the game sleeps while the board is at rest.

/// A container on the GPU scene.
class ViewSSpriteBody : public framework::SSprite {
public:
    ViewSSpriteBody() : SSprite(false) {}

    /// Makes a node and adds it on top.
    template <class Kind = ViewSSpriteBody, class... Arguments>
    std::shared_ptr<Kind> addNode(Arguments&&... arguments) {
        auto node = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
        addChild(node);
        return node;
    }
};

using ViewSImageBody = framework::SImage;

/// An animation on the GPU scene.
class ViewSClip : public framework::SClip {
public:
    using SClip::SClip;

    void init() override {}
};

}  // namespace gem
