/*
 * Keeps callables by name and runs a copy of the one found; the transparent comparator looks up a
 * string_view without building a string.
 */
#include "framework/views/Operations.h"

namespace framework {

void Operations::addOperation(std::string name, std::function<void()> operation) {
    operations_[std::move(name)] = std::move(operation);
}

void Operations::runOperation(std::string_view name) const {
    const auto found = operations_.find(name);
    if (found == operations_.end()) return;
    const auto operation = found->second;  // It may replace itself.
    operation();
}

}  // namespace framework
