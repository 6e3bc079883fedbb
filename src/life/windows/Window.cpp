/*
 * Closes a window once; repeated calls emit nothing.
 */
#include "life/windows/Window.h"

#include <utility>

namespace life {

void Window::onExit() {
    if (std::exchange(open_, false)) exiting.emit();
}

}  // namespace life
