#include "life/state/SlotTable.h"

#include "framework/data/FieldTable.h"
#include "framework/store/LocalStoreManage.h"
#include "life/config/SystemConifg.h"
#include "life/managers/RoleManage.h"
#include "life/state/GameData.h"
#include "life/state/UserData.h"
#include "runtime/value/Cbor.h"

namespace life {
namespace {

using framework::LocalStoreManage;
using runtime::Value;

constexpr const char* kStoreName = "ZUNFA_V2";

std::string keyOf(int slot) { return runtime::toText(slot); }

bool isSlotKey(std::string_view key) {
    for (int slot = 1; slot <= SlotTable::kSlots; ++slot) {
        if (key == keyOf(slot)) return true;
    }
    return false;
}

/// The keys that the game has ever written at the top of its store.
bool isStoreKey(std::string_view key) {
    return key == LocalStoreManage::ALL_DATA || key == UserData::USER_DATA || key == LocalStoreManage::kDefaultKey ||
           key == SystemConifg::GAME_NAME;
}

/// The keys with which the game saves a record, at every depth. Every version has saved the same.
template <class Record>
const runtime::KeyForm& savedForm() {
    return *framework::FieldCodec<Record>::form();
}

/// The fields of an encoded value; what has been checked is not checked again.
std::optional<std::map<std::string, runtime::ByteView>> fieldsOf(const runtime::FrozenValue& frozen) {
    return frozen.checked() ? runtime::splitCheckedCborMap(frozen.bytes()) : runtime::splitCborMap(frozen.bytes());
}

/// The fields of a saved life, each still encoded. A long life's diary is most of it, and costly to decode.
class SavedLife {
public:
    explicit SavedLife(const runtime::Storable& saved) : frozen_(frozenOf(saved, copy_)), fields_(fieldsOf(frozen_)) {}
    SavedLife(const SavedLife&) = delete;
    SavedLife& operator=(const SavedLife&) = delete;

    bool isLife() const { return fields_.has_value(); }

    Value operator[](const std::string& name) const {
        const auto field = fields_->find(name);
        return field == fields_->end() ? Value() : runtime::parseCbor(field->second).value_or(Value());
    }

private:
    static const runtime::FrozenValue& frozenOf(const runtime::Storable& saved,
                                                std::optional<runtime::FrozenValue>& copy) {
        if (const auto* frozen = dynamic_cast<const runtime::FrozenValue*>(&saved)) return *frozen;
        return copy.emplace(saved);
    }

    std::optional<runtime::FrozenValue> copy_;
    const runtime::FrozenValue& frozen_;
    std::optional<std::map<std::string, runtime::ByteView>> fields_;
};

}  // namespace

void SlotTable::prefetchStore() { LocalStoreManage::prefetch(kStoreName); }

void SlotTable::openStore() {
    LocalStoreManage::instance().init(kStoreName);
    SlotTable& table = GameData::allUserLocalData();
    *table.slots_ = LocalStoreManage::loadEntries(LocalStoreManage::ALL_DATA);
    const Value install = LocalStoreManage::load(UserData::USER_DATA);
    table.mendKeys(install);
    LocalStoreManage::save(table.slots_, LocalStoreManage::ALL_DATA);

    userData().loadData(install);
    userData().newGame();
    LocalStoreManage::save(UserData::live(), UserData::USER_DATA);
}

void SlotTable::resetStore() {
    GameData::allUserLocalData().clear();
    UserData::init();
    GameData::init();
    roleManage().forgetLife();
    gameData().onNewGame();
    // Or the store would go on writing the record that has been replaced.
    LocalStoreManage::save(UserData::live(), UserData::USER_DATA);
}

void SlotTable::mendKeys(const Value& install) {
    std::vector<std::string> strangeKeys;
    for (const std::string& key : LocalStoreManage::keys()) {
        if (!isStoreKey(key)) strangeKeys.push_back(key);
    }
    // A store written before the install's first save lacks some of its keys, and it loads what it knows.
    runtime::KeyForm installForm = savedForm<UserData>();
    installForm.partial = true;
    const bool strangeInstall = !runtime::fitsForm(runtime::toCbor(install), installForm);

    std::vector<std::string> strangeSlots;
    std::map<std::string, Value> mendedLives;
    const runtime::KeyForm& lifeForm = savedForm<GameData>();
    for (const auto& [key, stored] : slots_->entries) {
        if (!isSlotKey(key)) {
            strangeSlots.push_back(key);
            continue;
        }
        const auto* frozen = dynamic_cast<const runtime::FrozenValue*>(stored.get());
        if (!frozen) continue;
        if (runtime::fitsForm(frozen->bytes(), lifeForm)) continue;
        // What a life or a record in it lacks comes in as a new one has it, and what it should not have goes.
        const auto saved = runtime::parseCbor(frozen->bytes());
        if (saved) mendedLives[key] = runtime::mendedToForm(*saved, &lifeForm);
    }
    if (strangeKeys.empty() && !strangeInstall && strangeSlots.empty() && mendedLives.empty()) return;

    LocalStoreManage::keepAside();
    for (const std::string& key : strangeKeys) LocalStoreManage::erase(key);
    for (const std::string& key : strangeSlots) slots_->entries.erase(key);
    for (const auto& [key, life] : mendedLives) slots_->entries[key] = std::make_shared<runtime::FrozenValue>(life);
}

const runtime::Storable* SlotTable::find(int slot) const {
    const auto entry = slots_->entries.find(keyOf(slot));
    return entry == slots_->entries.end() ? nullptr : entry->second.get();
}

bool SlotTable::isNoUser() const {
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (holdsLife(slot)) return false;
    }
    return true;
}

std::optional<SlotSummary> SlotTable::preview(int slot) const {
    const runtime::Storable* stored = find(slot);
    if (!stored) return std::nullopt;
    const SavedLife life(*stored);
    if (!life.isLife()) return std::nullopt;
    return SlotSummary{life["name"].toText(), life["roleOverState"].toInt(), life["year"].toInt(),
                       life["allGold"].toInt64(), life["timeFlow"].toNumber()};
}

void SlotTable::open(int slot) {
    userData().roleID = slot;
    // The life that was live becomes bytes like the others, which later flushes only copy.
    *slots_ = runtime::StorableMap::frozenEntriesOf(*slots_);
    const Value saved = find(slot) ? find(slot)->toValue() : Value();

    GameData::init();
    roleManage().forgetLife();
    if (saved.isMap()) {
        gameData().loadData(saved);
    } else {
        gameData().onNewGame();
    }
    slots_->entries[keyOf(slot)] = GameData::live();
    LocalStoreManage::save(slots_, LocalStoreManage::ALL_DATA);
}

void SlotTable::erase(int slot) { slots_->entries[keyOf(slot)] = nullptr; }

void SlotTable::clear() { slots_->entries.clear(); }

bool SlotTable::replace(const Value& table) {
    if (!table.isMap()) return false;
    runtime::StorableMap imported;
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (!table.contains(keyOf(slot))) continue;
        const Value& life = table[keyOf(slot)];
        if (!life.isMap() && !life.isNull()) return false;
        imported.entries[keyOf(slot)] = life.isNull() ? nullptr : std::make_shared<runtime::FrozenValue>(life);
    }
    if (imported.entries.size() != table.size()) return false;
    *slots_ = std::move(imported);
    return true;
}

}  // namespace life
