#include "runtime/core/Memory.h"

#include <malloc.h>

namespace runtime {

void returnLargeBlocksWhenFreed() {
    constexpr int kLeastBlockOnItsOwn = 256 << 10;
    // A threshold that is set stays where it is: the C library no longer raises it after a large block is freed.
    ::mallopt(M_MMAP_THRESHOLD, kLeastBlockOnItsOwn);
}

}  // namespace runtime
