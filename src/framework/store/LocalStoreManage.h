#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/RunScope.h"
#include "runtime/value/Storable.h"

namespace runtime {
class LocalStore;
}

namespace framework {

/// The game's one persistence service: static operations on the open local store. Until init() there is none, and
/// nothing is kept or written.
class LocalStoreManage {
public:
    static constexpr const char* ALL_DATA = "allData";
    static constexpr const char* kDefaultKey = "demo";

    static LocalStoreManage& instance() { return runtime::runLong<LocalStoreManage>(); }
    LocalStoreManage();

    /// Opens the store whose name is `name` followed by `number`.
    void init(const std::string& name = "duradav", int number = 1);
    /// Starts reading that store's file in the background, for an init() soon after.
    static void prefetch(const std::string& name = "duradav", int number = 1);

    /// Puts a live object (a record, a runtime::StorableMap) under the key and flushes; every later flush writes it
    /// again.
    static void save(std::shared_ptr<const runtime::Storable> value, std::string_view key = kDefaultKey);
    static void save(const runtime::Value& value, std::string_view key = kDefaultKey);
    template <class Stored>
    void setData(const Stored& value, std::string_view key = kDefaultKey) {
        save(value, key);
    }

    /// The plain tree of what is under the key; an empty value when nothing is.
    static runtime::Value load(std::string_view key = kDefaultKey);
    /// The map under the key with each entry frozen, none of them decoded: the quick way to load a table of slots.
    static runtime::StorableMap loadEntries(std::string_view key);
    /// Puts an empty value under the key, without flushing.
    static void remove(std::string_view key = kDefaultKey);
    /// Takes the key itself out of the store, without flushing.
    static void erase(std::string_view key);
    /// The keys of the open store.
    static std::vector<std::string> keys();
    /// For a store that holds what the game never writes: keeps its file as it was read beside it and tells the
    /// player where, once. It must come before the first flush.
    static void keepAside();
    /// The tree under the key itself, so that later flushes write what is changed in it; a false-like value is first
    /// replaced by an empty map. A live record stays in the store, and only a copy of it is given.
    static std::shared_ptr<runtime::Value> shareData(std::string_view key = kDefaultKey);
    static void clear();
    /// Writes the store now. A failure is told to the player, and the next flush tries again.
    static void flush();
    static void close();

    /// A deep copy as a plain tree. To keep one that is only written again, a runtime::FrozenValue is cheaper.
    static runtime::Value clone(const runtime::Storable& value) { return value.toValue(); }
    static runtime::Value clone(const runtime::Value& value) { return value; }
    /// Opens a store without making it the open one.
    static std::shared_ptr<runtime::LocalStore> getLocalStore(const std::string& name = "duradav");
    std::string getSizeString() const;

    std::string gameName;
    std::shared_ptr<runtime::LocalStore> myShared;
    int saveDataNum = 0;
};

}  // namespace framework
