/*
 * Builds a row of buttons from a table of commands and, on a tap, finds the command by its label,
 * runs it and may broadcast the change.
 */
#include "screens/debug/DebugBar.h"

#include <algorithm>

#include "framework/debug/DeBugV1.h"
#include "life/config/SystemConifg.h"
#include "life/state/Shared.h"

namespace screens {

std::shared_ptr<framework::DeBugV1> addDebugBar(framework::ViewContainer& owner, DebugCommands commands,
                                                runtime::Point place, AfterCommand after) {
    if (!life::SystemConifg::instance().deBug) return nullptr;

    std::vector<std::string> labels;
    for (const DebugCommand& command : commands) labels.push_back(command.label);
    auto onCommand = [&owner, commands = std::move(commands), after](const std::string& label) {
        // The first match wins, so labels within one bar must differ.
        const auto command = std::ranges::find(commands, label, &DebugCommand::label);
        if (command != commands.end() && command->run) command->run();
        // A command may have closed the owner, which is therefore checked after the run, not
        // before.
        if (after == AfterCommand::Broadcast && !owner.isClosed()) life::broadcastStateChange();
    };
    return owner.addView<framework::DeBugV1>(std::move(labels), std::move(onCommand), place.y, place.x);
}

}  // namespace screens
