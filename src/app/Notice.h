#pragma once

#include <string>

namespace app {

/// Tells the player about the device, over everything else and until it is tapped away; a real run also writes it to
/// standard error. It needs no asset, so it works when the package is damaged too.
void showNotice(const std::string& text);

}  // namespace app
