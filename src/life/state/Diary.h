#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <unordered_map>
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

    void append(Entry entry);
    void clear() { *this = {}; }

    /// The entries of that month of the life, wherever they stand, in diary order.
    Entries ofMonth(int months) const;

    /// For each of the `count` variants of message row `row`, the latest month count, from `since` on, at which an
    /// entry showed it; kNever for one that no entry of those months showed.
    std::vector<int> variantsShownSince(int row, std::size_t count, int since) const;
    /// For each of the `count` variants of message row `row`, how many entries of the whole life showed it.
    std::vector<int> timesShown(int row, std::size_t count) const;
    /// Whether an entry of event row `row` was written in a month from `since` on.
    bool hasEventSince(int row, int since) const;
    /// Whether a message of that row wrote an entry in that month or after.
    bool hasMessageSince(int row, int since) const;
    static constexpr int kNever = std::numeric_limits<int>::min();

    void encode(runtime::CborWriter& writer) const;
    /// Replaces the entries with those of a saved list, leaving out what is no entry.
    void load(const runtime::Value& saved);

private:
    Entries entries_;
    /// Per message row, how often each of its variants was shown, counted as the entries are written.
    std::unordered_map<int, std::vector<int>> timesShown_;
    mutable runtime::CborWriter encoded_;
    mutable std::size_t encodedCount_ = 0;
};

}  // namespace life
