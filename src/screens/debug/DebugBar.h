#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"

namespace framework {
class DeBugV1;
class ViewContainer;
}  // namespace framework

namespace screens {

/// The width of a debug build's screen: the game, and its tools to the right of it.
inline constexpr int kDebugWidth = 1600;

struct DebugCommand {
    std::string label;
    /// Empty for a command that does no more than all the bar's commands do.
    std::function<void()> run;
};
using DebugCommands = std::vector<DebugCommand>;

/// What follows each command of a bar, unless the command has closed the bar's owner.
enum class AfterCommand { Broadcast, Nothing };

/// Adds a bar with a button for each command. In a shipped build it adds nothing and returns null.
std::shared_ptr<framework::DeBugV1> addDebugBar(framework::ViewContainer& owner, DebugCommands commands,
                                                runtime::Point place, AfterCommand after = AfterCommand::Broadcast);

}  // namespace screens
