#pragma once

namespace runtime {

/// Has each block of memory from a quarter of a megabyte up, such as the pixels of a picture or a texture, taken from
/// the system on its own and given back whole when it is freed. Otherwise the heap grows to hold the largest of them
/// and keeps what they freed, and a life holds the memory of its busiest screen to the end.
void returnLargeBlocksWhenFreed();

}  // namespace runtime
