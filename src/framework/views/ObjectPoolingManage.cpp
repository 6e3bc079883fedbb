/*
 * Lends out pooled objects first in, first out, by key.
 */
#include "framework/views/ObjectPoolingManage.h"

namespace framework {

std::shared_ptr<IBase> ObjectPoolingManage::getObj(const std::string& key) {
    // Indexing creates the missing pool, and addObj() accepts an object only for a key that has
    // one.
    auto& pool = instance().objList[key];
    if (pool.empty()) return nullptr;
    auto oldest = std::move(pool.front());
    pool.pop_front();
    return oldest;
}

void ObjectPoolingManage::addObj(const std::string& key, std::shared_ptr<IBase> object) {
    auto& pools = instance().objList;
    if (const auto pool = pools.find(key); pool != pools.end()) pool->second.push_back(std::move(object));
}

void ObjectPoolingManage::removeObj(const std::string& key) {
    auto& pools = instance().objList;
    if (const auto pool = pools.find(key); pool != pools.end()) {
        // Iterates over a copy, so that an object pooled again while closing cannot invalidate the
        // loop.
        for (const auto& object : std::deque(pool->second)) object->removeAllChild();
    }
}

}  // namespace framework
