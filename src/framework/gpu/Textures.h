#pragma once

#include <string>
#include <vector>

#include "runtime/display/Picture.h"

namespace framework {

// The lookups of registered textures that must be there. A missing one is reported on the console and shows nothing.

/// The region of an atlas or, with an empty atlas name, a loose texture.
runtime::PictureRef textureOf(const std::string& atlasName, const std::string& textureName);
/// The regions of an atlas whose names begin with the prefix.
std::vector<runtime::PictureRef> framesOf(const std::string& atlasName, const std::string& prefix);

}  // namespace framework
