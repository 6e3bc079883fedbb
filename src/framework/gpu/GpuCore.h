#pragma once

#include <memory>

#include "runtime/core/RunScope.h"
#include "runtime/scene/SceneNode.h"

namespace framework {

/// The root of what the GPU scene shows, with its five layers.
class GpuCore : public runtime::SceneNode {
public:
    /// Bottom to top; unlike the world's, `ui` lies beneath `effect`. They exist before the root does.
    struct Layers {
        using Layer = const std::shared_ptr<runtime::SceneNode>;

        Layer background = std::make_shared<runtime::SceneNode>();
        Layer game = std::make_shared<runtime::SceneNode>();
        Layer ui = std::make_shared<runtime::SceneNode>();
        Layer effect = std::make_shared<runtime::SceneNode>();
        Layer system = std::make_shared<runtime::SceneNode>();
    };
    static Layers& layers() { return runtime::runLong<Layers>(); }

    /// Null until the engine has its context.
    static GpuCore* instance() { return static_cast<GpuCore*>(layers().background->parent()); }

    GpuCore() {
        const Layers& all = layers();
        for (const auto& layer : {all.background, all.game, all.ui, all.effect, all.system}) addChild(layer);
    }
};

}  // namespace framework
