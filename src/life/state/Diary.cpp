#include "life/state/Diary.h"

#include <algorithm>

#include "life/records/MessageParameter.h"
#include "runtime/value/Value.h"

namespace life {

Diary::Entries Diary::ofMonth(int months) const {
    Entries found;
    for (auto entry = entries_.rbegin(); entry != entries_.rend() && (*entry)->months >= months; ++entry) {
        if ((*entry)->months == months) found.push_back(*entry);
    }
    std::reverse(found.begin(), found.end());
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
