/*
 * Makes value trees agree with the keys that their forms allow. The mending builds a new tree,
 * going down value and form together; where the form ends, the rest is taken over unchanged. Forms
 * for plain lists and maps are made here and kept for good.
 */
#include "runtime/value/KeyForm.h"

#include <charconv>
#include <deque>
#include <mutex>

namespace runtime {

const KeyForm* KeyForm::ofEntries(const KeyForm* entries, KeyTest keyFits) {
    if (!entries && !keyFits) return nullptr;
    static std::mutex guard;
    // A deque does not move its elements when it grows at the end, so the pointers handed out
    // earlier stay good.
    static std::deque<KeyForm> forms;
    const std::scoped_lock lock(guard);
    KeyForm& form = forms.emplace_back();
    form.entries = entries;
    form.keyFits = keyFits;
    return &form;
}

Value mendedToForm(const Value& value, const KeyForm* form) {
    if (!form) return value;
    if (value.isList()) {
        Value::List items;
        for (const Value& item : value.list())
            items.push_back(mendedToForm(item, form->record ? nullptr : form->entries));
        return items;
    }
    if (!value.isMap()) return value;

    Value::Map mended;
    if (!form->record) {
        for (const auto& [key, item] : value.map()) {
            if (!form->keyFits || form->keyFits(key)) mended[key] = mendedToForm(item, form->entries);
        }
        return mended;
    }
    if (!form->partial) {
        // The initial values go in first, so that those present in the value replace them below.
        for (const auto& [name, field] : form->fields) mended[name] = field.initial;
    }
    for (const auto& [key, item] : value.map()) {
        if (const auto field = form->fields.find(key); field != form->fields.end()) {
            mended[key] = mendedToForm(item, field->second.form);
        }
    }
    return mended;
}

bool isDecimalKey(std::string_view key) {
    std::int64_t number = 0;
    const auto read = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole key must be read: "-12" passes, while "12a", "+5" and numbers beyond 64 bits do
    // not.
    return !key.empty() && read.ec == std::errc() && read.ptr == key.data() + key.size();
}

}  // namespace runtime
