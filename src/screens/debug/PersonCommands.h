#pragma once

#include <memory>

#include "life/records/Fwd.h"

namespace framework {
class ViewContainer;
}

// The debug bars of the windows that are about one person. A shipped build has none.
namespace screens {

/// For a list window; only while the current character is a parent.
void addParentDebugBar(framework::ViewContainer& window);
void addFriendDebugBar(framework::ViewContainer& window, const std::shared_ptr<life::FriendParameter>& person);
void addChildDebugBar(framework::ViewContainer& window, const std::shared_ptr<life::FriendParameter>& child);

}  // namespace screens
