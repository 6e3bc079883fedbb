#pragma once

#include <memory>
#include <optional>
#include <string>

#include "life/records/Fwd.h"
#include "runtime/value/Storable.h"

namespace life {

/// What the slot list tells of a saved life.
struct SlotSummary {
    std::string name;
    int roleOverState = 0;
    int year = 0;
    Money allGold = 0;
    double timeFlow = 0;
};

/// The four save slots, numbered from 1. The slot in play holds the live record, so every flush of the store saves it.
class SlotTable {
public:
    static constexpr int kSlots = 4;

    /// Start-up: opens the store, loads the slots and the per-install record, applies the volumes, and writes both
    /// back.
    static void openStore();
    /// Has the store read in the background while the rest of the start goes on, so that openStore() finds it read.
    static void prefetchStore();

    /// Empties the slots, replaces the per-install record and the live record, begins a life on the latter, and saves.
    static void resetStore();

    bool holdsLife(int slot) const { return preview(slot).has_value(); }
    /// No slot holds a life.
    bool isNoUser() const;
    /// Nothing for an empty slot. The live record is not touched.
    std::optional<SlotSummary> preview(int slot) const;
    /// Makes the slot the current one and its life, or a new one, the live record; then saves. While the life's
    /// `buildName` is false it needs naming before play.
    void open(int slot);

    /// The whole table as a plain tree.
    runtime::Value toValue() const { return slots_->toValue(); }

    // These three reach the store with the next flush.
    void erase(int slot);
    void clear();
    /// Takes an imported table. False, and nothing changes, when it is not a table of slots.
    bool replace(const runtime::Value& table);

private:
    /// When the store holds a key that the game never writes (at its top, in the table, in the per-install record
    /// `install`, or in a life at any depth) or a life or a record in it that lacks one, keeps the store aside as it
    /// was read, then takes those keys out and gives what lacks one its key as a new record has it. The per-install
    /// record is put right by its next save.
    void mendKeys(const runtime::Value& install);
    const runtime::Storable* find(int slot) const;

    std::shared_ptr<runtime::StorableMap> slots_ = std::make_shared<runtime::StorableMap>();
};

}  // namespace life
