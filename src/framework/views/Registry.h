#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/core/RunScope.h"

namespace framework {

/// The latest object of a kind to have registered under each name.
template <class Kind>
class Registry {
public:
    static Registry& instance() { return runtime::runLong<Registry>(); }

    Kind* find(std::string_view name) const {
        const auto found = viewList.find(name);
        return found == viewList.end() ? nullptr : found->second;
    }
    void add(std::string_view name, Kind& object) { viewList[std::string(name)] = &object; }
    /// Drops the entries that lead to the object. A destructor may call it.
    static void remove(const Kind& object) {
        if (auto* registry = runtime::runLongIfAlive<Registry>()) {
            std::erase_if(registry->viewList, [&](const auto& entry) { return entry.second == &object; });
        }
    }

private:
    std::map<std::string, Kind*, std::less<>> viewList;
};

}  // namespace framework
