/*
 * Reads and writes whole files through FileDescriptor, and maps packaged addresses to paths.
 * Failures come back as an empty optional or false.
 */
#include "runtime/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "runtime/core/Environment.h"
#include "runtime/io/FileDescriptor.h"

namespace runtime {

namespace {

template <class Room>
std::optional<Room> readInto(const std::string& path) {
    // Opening a pipe would otherwise wait for its writer.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file || ::fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    Room bytes;
    // Reserving the reported size lets readAll() fill the buffer directly; a file that has grown
    // since is still read to its end.
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    if (!file.readAll(bytes)) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<Bytes> readFile(const std::string& path) { return readInto<Bytes>(path); }

std::optional<FileBytes> readWholeFile(const std::string& path) { return readInto<FileBytes>(path); }

bool writeFile(const std::string& path, ByteView bytes) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    // Closing counts too, since some systems report a failed write only then.
    return file && file.writeAll(bytes) && file.close();
}

std::optional<std::string> packagedFilePath(std::string_view address) {
    const auto path = std::filesystem::path(address.substr(0, address.find('?'))).lexically_normal();
    // Normalizing has moved any ".." that leads out to the front, so the first part tells:
    // "a/../../b" becomes "../b" and is refused.
    if (path.empty() || path.is_absolute() || *path.begin() == "..") return std::nullopt;
    return (Environment::instance().packageFolder / path).string();
}

}  // namespace runtime
