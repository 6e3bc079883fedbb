/*
 * Gives the game static access to one open key-value store, which init() selects and close() lets
 * go. The static operations reach it through the singleton's myShared, and while that is null they
 * do nothing or return something empty. Putting a value only changes what the store holds; save()
 * also flushes, while remove() and erase() leave the writing to a later flush().
 */
#include "framework/store/LocalStoreManage.h"

#include "framework/log/Logger.h"
#include "runtime/core/Numbers.h"
#include "runtime/store/LocalStore.h"
#include "runtime/store/LocalStores.h"
#include "runtime/value/CborWriter.h"

namespace framework {
namespace {

// The returned pointer shares ownership, so the object stays alive for the caller even when its
// key is replaced meanwhile.
std::shared_ptr<const runtime::Storable> get(std::string_view key) {
    const auto& store = LocalStoreManage::instance().myShared;
    return store ? store->get(key) : nullptr;
}

void put(std::string_view key, std::shared_ptr<const runtime::Storable> value) {
    if (const auto& store = LocalStoreManage::instance().myShared) store->put(key, std::move(value));
}

/// A plain tree that its users go on changing while the store holds it.
struct SharedTree : runtime::Storable {
    explicit SharedTree(std::shared_ptr<runtime::Value> value) : tree(std::move(value)) {}
    // Encodes the tree as it stands at this moment, which is how changes made through a shared
    // pointer reach the file. The tree must not be null.
    void encode(runtime::CborWriter& writer) const override { writer.value(*tree); }

    const std::shared_ptr<runtime::Value> tree;
};

}  // namespace

LocalStoreManage::LocalStoreManage() { Logger::traceMsg("初始化本地数据存储"); }

void LocalStoreManage::prefetch(const std::string& name, int number) {
    runtime::LocalStores::instance().prefetch(name + runtime::toText(number));
}

void LocalStoreManage::init(const std::string& name, int number) {
    // Joined in the same way as in prefetch(), so equal arguments name the same store; the
    // defaults give "duradav1".
    gameName = name + runtime::toText(number);
    myShared = getLocalStore(gameName);
}

void LocalStoreManage::save(std::shared_ptr<const runtime::Storable> value, std::string_view key) {
    // Counts before the put, so a save without an open store is counted too.
    ++instance().saveDataNum;
    put(key, std::move(value));
    flush();
}

void LocalStoreManage::save(const runtime::Value& value, std::string_view key) {
    // Wraps the plain value so that it fits the other overload, which does the counting, the put
    // and the flush.
    save(std::make_shared<runtime::FrozenValue>(value), key);
}

runtime::Value LocalStoreManage::load(std::string_view key) {
    const auto stored = get(key);
    return stored ? stored->toValue() : runtime::Value();
}

runtime::StorableMap LocalStoreManage::loadEntries(std::string_view key) {
    const auto stored = get(key);
    return stored ? runtime::StorableMap::frozenEntriesOf(*stored) : runtime::StorableMap();
}

void LocalStoreManage::remove(std::string_view key) { put(key, nullptr); }

void LocalStoreManage::erase(std::string_view key) {
    if (const auto& store = instance().myShared) store->erase(key);
}

std::vector<std::string> LocalStoreManage::keys() {
    const auto& store = instance().myShared;
    return store ? store->keys() : std::vector<std::string>();
}

void LocalStoreManage::keepAside() {
    if (const auto& store = instance().myShared) store->keepAside();
}

// A SharedTree hands out the very tree it holds, so all its callers edit one object. With nothing
// or a FrozenValue under the key, a new tree is made and put in its place. Any other live object
// yields only a copy.
std::shared_ptr<runtime::Value> LocalStoreManage::shareData(std::string_view key) {
    const auto stored = get(key);
    const auto* shared = dynamic_cast<const SharedTree*>(stored.get());
    auto tree = shared ? shared->tree : std::make_shared<runtime::Value>(load(key));
    // Writes through the pointer, so those who already share this tree see the new map as well.
    if (!tree->truthy()) *tree = runtime::Value::Map();
    // A live record must not be replaced by its copy, which would no longer follow the record's
    // changes. Without an open store the put does nothing, and the caller's tree is never written.
    if (!stored || dynamic_cast<const runtime::FrozenValue*>(stored.get()))
        put(key, std::make_shared<SharedTree>(tree));
    return tree;
}

void LocalStoreManage::clear() {
    if (const auto& store = instance().myShared) store->clear();
}

void LocalStoreManage::flush() {
    if (const auto& store = instance().myShared) store->flush();
}

void LocalStoreManage::close() {
    // Moving the pointer out first leaves myShared null, so the other operations find no open
    // store from here on, while the local pointer keeps the store alive until its name has been
    // used.
    if (const auto store = std::move(instance().myShared)) runtime::LocalStores::instance().close(store->name());
}

std::shared_ptr<runtime::LocalStore> LocalStoreManage::getLocalStore(const std::string& name) {
    return runtime::LocalStores::instance().open(name);
}

std::string LocalStoreManage::getSizeString() const {
    constexpr std::size_t kKilobyte = 1024;
    // Counts in units of 1024 bytes: 2048 bytes show as 2, and no open store shows as 0.
    return "存档大小:" + runtime::toText(myShared ? myShared->persistedSize() / kKilobyte : 0);
}

}  // namespace framework
