/*
 * Hands out one shared LocalStore per name and keeps it in a map, so callers that open the same
 * name work on the same object until close() drops it. A file can be read ahead: prefetch() leaves
 * a future under the file's path, and takePrefetched() gives up its result once.
 */
#include "runtime/store/LocalStores.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>

#include "runtime/core/Environment.h"
#include "runtime/io/FileDescriptor.h"
#include "runtime/io/Files.h"
#include "runtime/store/LocalStore.h"

namespace runtime {

LocalStores::LocalStores() = default;
// Defined here because the header only declares FileDescriptor and LocalStore, and destroying
// lock_ needs the complete type.
LocalStores::~LocalStores() = default;

std::string LocalStores::userDataFolder() {
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::string(dataHome) + "/zhiyu";
    const char* const home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/zhiyu";
}

bool LocalStores::lockFolder() {
    const auto& folder = Environment::instance().dataFolder;
    if (folder.empty() || lock_) return true;

    // A folder that cannot be made or locked at all does not keep the game from starting; its flushes will say so.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The lock belongs to the open file, so a child process that inherited it would hold the
    // folder after the game ends; O_CLOEXEC prevents that.
    FileDescriptor file(::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    // Only EWOULDBLOCK means that another holder exists. After that lock_ stays null, so a later
    // call tries again.
    lockedOut_ = file && ::flock(file.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!lockedOut_) lock_ = std::make_unique<FileDescriptor>(std::move(file));
    return !lockedOut_;
}

void LocalStores::prefetch(const std::string& name) {
    const std::string path = LocalStore::fileOf(name);
    std::error_code error;
    // A store that is reached through a link, or is no file, is left to open().
    if (path.empty() || stores_.contains(name) || prefetched_.contains(path) ||
        !std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error))) {
        return;
    }
    // The path is captured by value, as the task outlives this call. If the task is deferred, the
    // file is read inside get().
    prefetched_.emplace(path,
                        std::async(std::launch::async | std::launch::deferred, [path] { return readStoreFile(path); }));
}

LocalStores::ReadFile LocalStores::readStoreFile(const std::string& path) {
    ReadFile read;
    auto bytes = readWholeFile(path);
    if (!bytes) return read;
    // Decoding comes first, because the move below empties the buffer.
    read.contents = StorableMap::fromCbor(*bytes, &read.mended);
    read.bytes = std::move(*bytes);
    return read;
}

std::optional<LocalStores::ReadFile> LocalStores::takePrefetched(const std::string& path) {
    auto entry = prefetched_.extract(path);
    if (!entry) return std::nullopt;
    // Waits for a read that is still going on.
    return entry.mapped().get();
}

std::shared_ptr<LocalStore> LocalStores::open(const std::string& name) {
    if (const auto found = stores_.find(name); found != stores_.end()) return found->second;
    const auto store = std::make_shared<LocalStore>(*this, name);
    return stores_[name] = store;
}

void LocalStores::close(const std::string& name) {
    if (const auto entry = stores_.extract(name)) entry.mapped()->flush();
}

void LocalStores::flushAll() {
    for (const auto& [name, store] : stores_) store->flush();
}

}  // namespace runtime
