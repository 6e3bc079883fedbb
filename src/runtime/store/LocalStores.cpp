#include "runtime/store/LocalStores.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>

#include "runtime/core/Environment.h"
#include "runtime/io/FileDescriptor.h"
#include "runtime/store/LocalStore.h"

namespace runtime {

LocalStores::LocalStores() = default;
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
    FileDescriptor file(::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    lockedOut_ = file && ::flock(file.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!lockedOut_) lock_ = std::make_unique<FileDescriptor>(std::move(file));
    return !lockedOut_;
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
