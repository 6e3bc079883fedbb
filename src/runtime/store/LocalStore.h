#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value/CborWriter.h"
#include "runtime/value/Storable.h"

namespace runtime {

class LocalStores;
enum class WriteStep;

/// One named key-value store, kept in one file. It holds what it is given, so a flush writes every live object as it is
/// at that moment. Get one from LocalStores::open().
class LocalStore {
public:
    /// Reads the store's file, or the file that it links to. One that cannot be decoded is set aside, and the store
    /// starts empty; one that holds a text that is not UTF-8 or a key twice is kept aside (see keepAside()) and read
    /// mended. A link that leads nowhere, or anything but a regular file, is left as it is: the player is told, and
    /// nothing is saved in this run.
    LocalStore(LocalStores& owner, std::string name);

    /// The file of the store of that name in Environment::dataFolder; empty when there is no such folder.
    static std::string fileOf(const std::string& name);

    const std::string& name() const { return name_; }
    bool contains(std::string_view key) const { return contents_.entries.contains(key); }
    /// What is under the key; an empty pointer for a missing key or an empty value.
    std::shared_ptr<const Storable> get(std::string_view key) const;
    void put(std::string_view key, std::shared_ptr<const Storable> value);
    /// Removes the key itself, where put() with an empty value would keep it.
    void erase(std::string_view key);
    std::vector<std::string> keys() const;

    /// For a file that holds what the game never writes: before its first flush, copies the file as it was read to a
    /// free name beside it and tells the player where, once. When no copy can be made, the file is never written over.
    void keepAside();

    /// Replaces the file by the present contents, wholly or not at all. False when that failed.
    bool flush();
    /// Erases every key, in the file too.
    void clear();
    /// The size of the file in bytes.
    std::size_t persistedSize() const { return persistedSize_; }

private:
    void read();
    std::string asideName() const;
    void setAside();
    bool passes(WriteStep step) const;
    /// Writes the file under a temporary name beside it, syncs it and renames it into place, so that it is whole or as
    /// it was.
    bool replaceFile(const std::string& path, ByteView bytes) const;

    LocalStores& owner_;
    std::string name_;
    /// Empty for a store that lives in memory only.
    std::string path_;
    StorableMap contents_;
    CborWriter writer_;
    std::size_t persistedSize_ = 0;
    bool failing_ = false;
    /// The file holds something that could be neither read nor moved, or kept aside, so it must not be written over.
    bool fileInTheWay_ = false;
    /// The file as it was read, until the first flush that changes it.
    FileBytes asRead_;
    bool keptAside_ = false;
};

}  // namespace runtime
