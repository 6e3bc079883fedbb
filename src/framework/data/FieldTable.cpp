/*
 * Looks up a field's saved value for loading; the pointer leads into the source, so it must not
 * outlive it.
 */
#include "framework/data/FieldTable.h"

namespace framework {

const runtime::Value* FieldTable::find(std::string_view name) const {
    const auto& entries = source_->map();
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace framework
