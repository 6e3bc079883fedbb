#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "framework/views/IBase.h"
#include "runtime/core/RunScope.h"

namespace framework {

/// The pools of reusable display-list objects, by key. They are never trimmed.
class ObjectPoolingManage {
public:
    static ObjectPoolingManage& instance() { return runtime::runLong<ObjectPoolingManage>(); }

    /// Takes the oldest object out of the key's pool, which it opens if need be; null when the pool is empty.
    static std::shared_ptr<IBase> getObj(const std::string& key);
    /// Pools the object, unless getObj() has never asked for the key.
    static void addObj(const std::string& key, std::shared_ptr<IBase> object);
    /// Closes the key's pooled objects; they stay in the pool.
    static void removeObj(const std::string& key);

private:
    std::map<std::string, std::deque<std::shared_ptr<IBase>>> objList;
};

}  // namespace framework
