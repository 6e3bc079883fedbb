/*
 * Registers the one open scope and unwinds its list of destroyers when it closes.
 */
#include "runtime/core/RunScope.h"

#include <stdexcept>
#include <string>

namespace runtime {
namespace {
RunScope* openScope = nullptr;
}

RunScope::RunScope() {
    if (openScope) throw std::logic_error("a run scope is open already");
    openScope = this;
}

RunScope::~RunScope() {
    while (!destroyers_.empty()) {
        // Taken off the list before it runs, so a destroyer may register another, which then runs
        // next.
        const auto destroy = std::move(destroyers_.back());
        destroyers_.pop_back();
        destroy();
    }
    openScope = nullptr;
}

RunScope& RunScope::current() {
    if (!openScope) throw std::logic_error("no run scope is open");
    return *openScope;
}

void RunScope::atEnd(std::function<void()> destroy) { destroyers_.push_back(std::move(destroy)); }

detail::ConstructionMark::ConstructionMark(bool& flag, const char* typeName) : flag_(flag) {
    // The throw leaves the flag to the outer mark, as an unfinished object's destructor does not
    // run.
    if (flag) throw std::logic_error(std::string(typeName) + " was asked for by its own constructor");
    flag = true;
}

}  // namespace runtime
