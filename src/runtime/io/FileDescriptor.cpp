#include "runtime/io/FileDescriptor.h"

#include <unistd.h>

#include <array>
#include <cerrno>

namespace runtime {

bool FileDescriptor::readAll(Bytes& bytes) const {
    std::array<std::uint8_t, 1 << 16> chunk;
    while (true) {
        const ssize_t count = ::read(number_, chunk.data(), chunk.size());
        if (count > 0) {
            bytes.insert(bytes.end(), chunk.data(), chunk.data() + count);
        } else if (count == 0 || errno != EINTR) {
            return count == 0;
        }
    }
}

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

bool FileDescriptor::close() { return number_ >= 0 && ::close(std::exchange(number_, -1)) == 0; }

}  // namespace runtime
