#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "runtime/core/RunScope.h"
#include "runtime/core/Signal.h"
#include "runtime/value/Storable.h"

namespace runtime {

class FileDescriptor;
class LocalStore;

/// The steps by which a flush replaces a store's file, in order.
enum class WriteStep { Create, Write, Sync, Close, Rename, SyncFolder };

/// The run's local stores, one file each in Environment::dataFolder (in memory only, when that is empty).
class LocalStores {
public:
    static LocalStores& instance() { return runLong<LocalStores>(); }
    /// $XDG_DATA_HOME/zhiyu, or ~/.local/share/zhiyu.
    static std::string userDataFolder();

    LocalStores();
    ~LocalStores();

    /// Claims the data folder until the run ends. False when another running copy has it; that copy's files are then
    /// never written by this one.
    bool lockFolder();
    /// The store of that name, read from its file on first use.
    std::shared_ptr<LocalStore> open(const std::string& name);
    /// Starts reading the file of the store of that name on another thread, for a first open() soon after.
    void prefetch(const std::string& name);
    /// Flushes the store and forgets it.
    void close(const std::string& name);
    /// For an orderly quit; call it while the run's records are still alive.
    void flushAll();

    /// A sentence for the player: a flush failed (once for a run of failures), a damaged store was set aside, or a
    /// store cannot be reached. Once the player has been told that nothing is saved in this run, no flush tells more.
    Signal<const std::string&> notice;
    /// For tests: when it answers true, that step of a flush fails as on a full disk.
    std::function<bool(WriteStep)> failsAt;

    /// A store's file as it was read, and its contents, which are nothing when it could not be read.
    struct ReadFile {
        FileBytes bytes;
        std::optional<StorableMap> contents;
        bool mended = false;
    };

private:
    friend class LocalStore;

    static ReadFile readStoreFile(const std::string& path);
    /// What was read ahead from the file at this path, if it was.
    std::optional<ReadFile> takePrefetched(const std::string& path);

    std::map<std::string, std::shared_ptr<LocalStore>> stores_;
    std::map<std::string, std::future<ReadFile>> prefetched_;
    std::unique_ptr<FileDescriptor> lock_;
    bool lockedOut_ = false;
};

}  // namespace runtime
