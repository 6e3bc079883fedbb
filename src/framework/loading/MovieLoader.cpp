/*
 * Takes the loader off the display before cleaning it up, whatever the argument.
 */
#include "framework/loading/MovieLoader.h"

#include "framework/views/Children.h"

namespace framework {

void MovieLoader::removeAllChild(bool /*removeMe*/) {
    discard(*this);
    cleanup();
}

}  // namespace framework
