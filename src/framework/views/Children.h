#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/Clip.h"
#include "runtime/text/TextField.h"

namespace framework {

// The lookups of a child that must be there. A missing child, or one of another kind, is reported on the console with
// its name and `owner` (by default the parent's instance name), and a stand-in that never shows is returned.
// For a child that may be missing use `parent.child<Kind>(name)`.

runtime::Clip& clipOf(const runtime::Sprite& parent, std::string_view name, std::string_view owner = {});
runtime::TextField& textOf(const runtime::Sprite& parent, std::string_view name, std::string_view owner = {});
/// The clip that stands in for a missing one.
runtime::Clip& standInClip();

/// Shares the ownership of a display object that is known by reference.
template <class Kind>
std::shared_ptr<Kind> share(Kind& object) {
    return std::static_pointer_cast<Kind>(object.shared_from_this());
}

/// Takes the object off its parent and keeps it alive until the end of the frame, so that it may be the caller.
void discard(runtime::DisplayObject& object);

/// Switches the taps on an object and on all its descendants.
void setTakesTaps(runtime::DisplayObject& object, bool takesTaps);

/// Holds a listener or timer until the object leaves the stage or is destroyed.
void keepUntilRemoved(runtime::DisplayObject& object, runtime::Connection connection);

}  // namespace framework
