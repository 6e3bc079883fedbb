/*
 * Reads and writes whole streams over system calls that may handle only part of the bytes or be
 * interrupted, and repeats them until the end or a real error.
 */
#include "runtime/io/FileDescriptor.h"

#include <unistd.h>

#include <array>
#include <cerrno>

namespace runtime {

namespace {

template <class Room>
bool readAllInto(int number, Room& bytes) {
    // What has been reserved is read into directly, and what comes past it a chunk at a time.
    std::size_t filled = bytes.size();
    // Makes the reserved room writable. If it fits the file exactly, the read that finds the end
    // goes to the chunk, and the buffer need not grow.
    bytes.resize(bytes.capacity());
    std::array<std::uint8_t, 1 << 16> chunk;
    while (true) {
        const bool room = filled < bytes.size();
        const ssize_t count = room ? ::read(number, bytes.data() + filled, bytes.size() - filled)
                                   : ::read(number, chunk.data(), chunk.size());
        if (count > 0 && room) {
            filled += static_cast<std::size_t>(count);
        } else if (count > 0) {
            bytes.insert(bytes.end(), chunk.data(), chunk.data() + count);
            filled = bytes.size();
        } else if (count == 0 || errno != EINTR) {
            // Cuts off the unfilled room; after an error the bytes read so far stay.
            bytes.resize(filled);
            return count == 0;
        }
    }
}

}  // namespace

bool FileDescriptor::readAll(Bytes& bytes) const { return readAllInto(number_, bytes); }

bool FileDescriptor::readAll(FileBytes& bytes) const { return readAllInto(number_, bytes); }

bool FileDescriptor::writeAll(ByteView bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = ::write(number_, bytes.data(), bytes.size());
        if (count > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

// The number is given up before closing, so the destructor cannot close it again.
bool FileDescriptor::close() { return number_ >= 0 && ::close(std::exchange(number_, -1)) == 0; }

}  // namespace runtime
