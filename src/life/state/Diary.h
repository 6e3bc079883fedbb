#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "life/records/Fwd.h"
#include "runtime/value/CborWriter.h"

namespace life {

/// A life's diary. It only grows and its entries never change, so each is encoded once, however often the life is
/// saved.
class Diary {
public:
    using Entry = std::shared_ptr<const MessageParameter>;
    using Entries = std::vector<Entry>;

    const Entries& entries() const { return entries_; }
    Entries::const_iterator begin() const { return entries_.begin(); }
    Entries::const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& back() const { return entries_.back(); }

    void append(Entry entry) { entries_.push_back(std::move(entry)); }
    void clear() { *this = {}; }

    /// The entries of that month of the life, wherever they stand, in diary order.
    Entries ofMonth(int months) const;

    void encode(runtime::CborWriter& writer) const;
    /// Replaces the entries with those of a saved list, leaving out what is no entry.
    void load(const runtime::Value& saved);

private:
    Entries entries_;
    mutable runtime::CborWriter encoded_;
    mutable std::size_t encodedCount_ = 0;
};

}  // namespace life
