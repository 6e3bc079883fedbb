#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/RunScope.h"

namespace framework {

class DeBugUI;

/// The developer's services: the log view, a rising message, a bounded trace list and the debug menus.
class DebugManage {
public:
    using CommandHandler = std::function<void(const std::string& label)>;

    static constexpr std::size_t kTraceLimit = 300;
    /// The presses on each half of the screen that addKeyWin() waits for.
    static constexpr int kLeftPresses = 3;
    static constexpr int kRightPresses = 4;

    static DebugManage& instance() { return runtime::runLong<DebugManage>(); }

    /// Shows the HTML text, or without one the log, full screen on the system layer.
    static void addLoggerView(std::optional<std::string_view> text = std::nullopt);
    /// Shows one line that rises and goes.
    static void addMessage(std::string_view text = {});

    void addTrace(std::string_view text = {});
    /// Every trace line as "<number>-><line>\r", counted from 1.
    std::string getTraceString() const;
    void addTraceView() const { addLoggerView(getTraceString()); }

    /// Arms the hidden gesture that opens the log view.
    static void addKeyWin();
    /// Puts the system menu on the world; `handler` hears each command after the menu has acted on it.
    static void addSystemDeBugUI(CommandHandler handler = {});
    /// Puts a row of buttons on the world.
    static std::shared_ptr<DeBugUI> addUserDeBugUI(std::vector<std::string> labels, CommandHandler handler);

    std::vector<std::string> traceList;
    /// Set and cleared by the system menu.
    bool isDebug = false;
    /// The row made last.
    std::shared_ptr<DeBugUI> myDeBugUI;
};

}  // namespace framework
