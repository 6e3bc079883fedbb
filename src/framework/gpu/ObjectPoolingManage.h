#pragma once

#include <deque>
#include <map>
#include <memory>
#include <typeindex>

#include "runtime/core/RunScope.h"
#include "runtime/scene/SceneNode.h"

// The views' pool of image loaders has the same name.
namespace framework::gpuSurface {

/// Keeps nodes that were taken off the GPU scene, by their exact class, and hands them out again as they were.
class ObjectPoolingManage {
public:
    static ObjectPoolingManage& instance() { return runtime::runLong<ObjectPoolingManage>(); }

    /// The oldest pooled node of the class when two or more wait, else a new one.
    template <class Kind>
    static std::shared_ptr<Kind> getObj() {
        const auto pooled = take(typeid(Kind));
        return pooled ? std::static_pointer_cast<Kind>(pooled) : std::make_shared<Kind>();
    }
    /// Keeps the node only if getObj() has been asked for its class.
    static void addObj(runtime::SceneNode& node);
    /// Disposes and forgets the pooled nodes of the class.
    template <class Kind>
    static void removeObj() {
        empty(typeid(Kind));
    }

private:
    using Node = std::shared_ptr<runtime::SceneNode>;

    static Node take(std::type_index kind);
    static void empty(std::type_index kind);

    std::map<std::type_index, std::deque<Node>> objList;
};

}  // namespace framework::gpuSurface
