#pragma once

#include <cstdint>

#include "tests/support/VirtualDesktop.h"

namespace bench {

/// The program bare_window, running until this object ends. Making it returns when its first frame is on the screen.
class BareWindow {
public:
    explicit BareWindow(const support::VirtualDesktop& desktop) {
        const support::Sight frame(runtime::Pixels(kSide, kSide, kRed), {0, 0, kSide, kSide});
        support::await("the bare window", [&] { return desktop.shows(frame); });
    }

    double peakMegabytes() const { return support::megabytesOf(process_.id(), "VmHWM"); }

private:
    static constexpr std::uint32_t kRed = 0xFF0000;
    static constexpr int kSide = 16;

    support::Process process_{{ZHIYU_PACKAGE_FOLDER "/bare_window"}};
};

}  // namespace bench
