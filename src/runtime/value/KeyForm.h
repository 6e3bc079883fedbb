#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/value/Value.h"

namespace runtime {

/// The keys with which a value's maps are written, at every depth: what a record's saved fields give it. Only the keys
/// of maps are a matter of form; a value of another kind where a map belongs is not.
struct KeyForm {
    struct Field {
        /// Empty for a value whose keys are not checked.
        const KeyForm* form = nullptr;
        /// As a fresh record has it.
        Value initial;
    };
    using KeyTest = bool (*)(std::string_view key);
    /// Found by a key in the bytes, with no text made of it.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    /// The form of a list or map of entries that share one form, of which a map's keys each pass `keyFits` (any key,
    /// when it is empty); empty when nothing in it would be checked. It lasts as long as the program.
    static const KeyForm* ofEntries(const KeyForm* entries, KeyTest keyFits = nullptr);

    /// A record: a map with exactly the keys in `fields`, or, for a partial one, with some of them.
    bool record = false;
    bool partial = false;
    std::unordered_map<std::string, Field, TextHash, std::equal_to<>> fields;
    /// Otherwise a list or map whose entries each have this form.
    const KeyForm* entries = nullptr;
    KeyTest keyFits = nullptr;
};

/// The value with every key that its form does not have dropped, at every depth, and each key that a record lacks as a
/// fresh record has it (but for a partial one). Values of other kinds stay as they are.
Value mendedToForm(const Value& value, const KeyForm* form);

/// A key that is an integer in decimal, as a sparse list's are.
bool isDecimalKey(std::string_view key);

}  // namespace runtime
