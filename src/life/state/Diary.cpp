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

void Diary::encode(runtime::CborWriter& writer) const {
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
