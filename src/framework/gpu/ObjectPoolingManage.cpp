/*
 * Recycles scene nodes in first-in, first-out queues keyed by class.
 */
#include "framework/gpu/ObjectPoolingManage.h"

#include <utility>

#include "framework/views/Children.h"

namespace framework::gpuSurface {

ObjectPoolingManage::Node ObjectPoolingManage::take(std::type_index kind) {
    // operator[] creates the queue on first request, which is what makes addObj() accept this
    // class.
    auto& waiting = instance().objList[kind];
    if (waiting.size() < 2) return nullptr;
    Node oldest = std::move(waiting.front());
    waiting.pop_front();
    return oldest;
}

void ObjectPoolingManage::addObj(runtime::SceneNode& node) {
    auto& lists = instance().objList;
    // typeid gives the node's dynamic class, so a subclass does not land in its base's queue.
    if (const auto list = lists.find(typeid(node)); list != lists.end()) list->second.push_back(share(node));
}

void ObjectPoolingManage::empty(std::type_index kind) {
    auto& lists = instance().objList;
    const auto list = lists.find(kind);
    if (list == lists.end()) return;
    // The queue is emptied before disposal, so the loop runs over a detached list.
    for (const Node& node : std::exchange(list->second, {})) node->dispose();
}

}  // namespace framework::gpuSurface
