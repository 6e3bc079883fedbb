/*
 * Keeps the entries in the order they are written, along with two things derived from them: how
 * often each message variant was shown, and the encoded bytes of the entries saved so far. append
 * and load keep the counts in step, and encode extends the bytes. The searches by month run
 * backwards and stop at the first entry that is too old.
 */
#include "life/state/Diary.h"

#include <algorithm>
#include <iterator>

#include "life/records/MessageParameter.h"
#include "runtime/value/Value.h"

namespace life {

Diary::Entries Diary::ofMonth(int months) const {
    Entries found;
    std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(found),
                 [months](const Entry& entry) { return entry->months == months; });
    return found;
}

void Diary::append(Entry entry) {
    // Only messages that have a variant are counted; events and entries with a negative ranID are
    // not. A first entry with ranID 2 makes the row's counts 0, 0, 1.
    if (entry->eventID == 0 && entry->ranID >= 0) {
        std::vector<int>& times = timesShown_[entry->id];
        const auto variant = static_cast<std::size_t>(entry->ranID);
        if (times.size() <= variant) times.resize(variant + 1, 0);
        ++times[variant];
    }
    entries_.push_back(std::move(entry));
}

std::vector<int> Diary::timesShown(int row, std::size_t count) const {
    std::vector<int> times(count, 0);
    if (const auto found = timesShown_.find(row); found != timesShown_.end()) {
        // Copies the shorter of the two lengths, so variants beyond the stored counts stay 0 and
        // stored ones beyond `count` are dropped.
        std::copy_n(found->second.begin(), std::min(count, found->second.size()), times.begin());
    }
    return times;
}

// Entries are written in the order of the months, so the latest months are at the end.
std::vector<int> Diary::variantsShownSince(int row, std::size_t count, int since) const {
    std::vector<int> latest(count, kNever);
    for (auto entry = entries_.rbegin(); entry != entries_.rend() && (*entry)->months >= since; ++entry) {
        const MessageParameter& shown = **entry;
        if (shown.id != row || shown.eventID != 0 || shown.ranID < 0) continue;
        const auto variant = static_cast<std::size_t>(shown.ranID);
        // The walk goes from new to old, so the first hit is the latest month and later hits must
        // not replace it.
        if (variant < count && latest[variant] == kNever) latest[variant] = shown.months;
    }
    return latest;
}

bool Diary::hasEventSince(int row, int since) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend() && (*entry)->months >= since; ++entry) {
        // Messages carry eventID 0, so a row of 0 would match any of them.
        if ((*entry)->eventID == row) return true;
    }
    return false;
}

bool Diary::hasMessageSince(int row, int since) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend() && (*entry)->months >= since; ++entry) {
        if ((*entry)->eventID == 0 && (*entry)->id == row) return true;
    }
    return false;
}

void Diary::encode(runtime::CborWriter& writer) const {
    // Encodes only what was added since the last save: after 100 encoded entries, 3 new ones cost
    // 3 encodings. The list header is written anew each time because the length has changed.
    for (; encodedCount_ < entries_.size(); ++encodedCount_) entries_[encodedCount_]->encode(encoded_);
    writer.beginList(entries_.size());
    writer.raw(encoded_.bytes());
}

void Diary::load(const runtime::Value& saved) {
    clear();
    for (const runtime::Value& item : saved.list()) {
        if (item.isMap()) append(MessageParameter::getRiJiData(item));
    }
}

}  // namespace life
