#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/VirtualDesktop.h"

namespace support {

/// Plays a real executable from outside, by what the screen shows. She learns how the buttons look in a rehearsal under
/// the driver, so no run may be open when she is made; she never relies on how long anything takes.
class DesktopPlayer {
public:
    explicit DesktopPlayer(const VirtualDesktop& desktop);

    /// Starts the executable. Its saves are hers alone, and last from one launch to the next.
    Process& launch(const std::string& executable);
    std::string saveFolder() const { return dataHome_ / "zhiyu"; }
    /// The months of the first slot's life, as its save has them now; 0 without one.
    int savedMonths() const;

    void awaitHome();
    /// Clicks whatever leads on, from consent or the home screen, until the status screen has nothing over it.
    void reachStatusScreen();
    /// Clicks on until the next month has been saved.
    void endMonth();
    /// Presses the menu key, and answers with the exit status.
    int quit();

private:
    void awaitWhileRunning(const std::string& what, const std::function<bool()>& condition);
    bool clickIfShown(const Sight& button);
    void clickWhatLeadsOn();

    const VirtualDesktop& desktop_;
    std::optional<Sight> home_;
    std::optional<Sight> nextMonth_;
    std::vector<Sight> waysOn_;
    ScratchFolder dataHome_;
    std::optional<Process> game_;
};

}  // namespace support
