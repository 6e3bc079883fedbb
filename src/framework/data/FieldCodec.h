#pragma once

#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/value/CborWriter.h"
#include "runtime/value/KeyForm.h"
#include "runtime/value/Value.h"

namespace framework {

class FieldTable;

/// Any class that lists its saved fields: a GameDataCore, or a plain struct with the same operation.
template <class T>
concept SavedRecord = requires(T& record, FieldTable& field) {
    record.savedFields(field);
};

/// How one type of field is saved and loaded: `write(writer, member)`, and `read(member, saved)`, which answers false
/// and leaves the member alone when the saved value is of a kind that it does not take; and `form()`, the keys with
/// which it is saved (see runtime::KeyForm), or none for a value whose keys are not the game's.
template <class T>
struct FieldCodec;

template <class T>
concept IntegerField = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

template <IntegerField T>
struct FieldCodec<T> {
    /// A number that leaves no room to add to it is damage. Amounts are 64 bits wide; an `int` is a count or an id.
    static constexpr std::int64_t kLargest = std::int64_t{1} << (sizeof(T) > sizeof(int) ? 56 : 24);

    static void write(runtime::CborWriter& writer, T member) { writer.integer(static_cast<std::int64_t>(member)); }
    static bool read(T& member, const runtime::Value& saved) {
        const std::int64_t number = saved.toInt64();
        if (number > kLargest || number < -kLargest) return false;
        member = static_cast<T>(number);
        return true;
    }
    static const runtime::KeyForm* form() { return nullptr; }
};

template <>
struct FieldCodec<bool> {
    static void write(runtime::CborWriter& writer, bool member) { writer.boolean(member); }
    static bool read(bool& member, const runtime::Value& saved) {
        member = saved.truthy();
        return true;
    }
    static const runtime::KeyForm* form() { return nullptr; }
};

template <>
struct FieldCodec<double> {
    static void write(runtime::CborWriter& writer, double member) { writer.real(member); }
    static bool read(double& member, const runtime::Value& saved) {
        member = saved.toNumber();
        return true;
    }
    static const runtime::KeyForm* form() { return nullptr; }
};

template <>
struct FieldCodec<std::string> {
    static void write(runtime::CborWriter& writer, const std::string& member) { writer.text(member); }
    static bool read(std::string& member, const runtime::Value& saved) {
        member = saved.toText();
        return true;
    }
    static const runtime::KeyForm* form() { return nullptr; }
};

template <>
struct FieldCodec<runtime::Value> {
    static void write(runtime::CborWriter& writer, const runtime::Value& member) { writer.value(member); }
    static bool read(runtime::Value& member, const runtime::Value& saved) {
        member = saved;
        return true;
    }
    static const runtime::KeyForm* form() { return nullptr; }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void write(runtime::CborWriter& writer, const std::optional<T>& member) {
        if (!member) return writer.null();
        FieldCodec<T>::write(writer, *member);
    }
    static bool read(std::optional<T>& member, const runtime::Value& saved) {
        std::optional<T> loaded;
        if (!saved.isNull() && !FieldCodec<T>::read(loaded.emplace(), saved)) return false;
        member = std::move(loaded);
        return true;
    }
    static const runtime::KeyForm* form() { return FieldCodec<T>::form(); }
};

/// Makes the member a new record loaded from `saved`; a false-like value leaves it as it is.
template <class Record>
void loadClassData(std::shared_ptr<Record>& member, const runtime::Value& saved) {
    if (!saved.truthy()) return;
    member = std::make_shared<Record>();
    FieldCodec<Record>::read(*member, saved);
}

/// Makes the member a new list with one entry for each saved value; a false-like value gives an empty entry.
template <class Record>
void loadArrayClassData(std::vector<std::shared_ptr<Record>>& member, const runtime::Value& saved) {
    member.clear();
    for (const auto& item : saved.list()) loadClassData(member.emplace_back(), item);
    for (const auto& [key, item] : saved.map()) loadClassData(member.emplace_back(), item);
}

/// Makes the member a new list of lists of records; an empty value gives a record with its initial values.
template <class Record>
void loadTwoArrayClassData(std::vector<std::vector<std::shared_ptr<Record>>>& member, const runtime::Value& rows) {
    member.clear();
    for (const auto& row : rows.list()) {
        auto& records = member.emplace_back();
        for (const auto& item : row.list()) {
            FieldCodec<Record>::read(*records.emplace_back(std::make_shared<Record>()), item);
        }
    }
}

namespace detail {

inline const std::string& keyText(const std::string& key) { return key; }

template <IntegerField Key>
std::string keyText(Key key) {
    return std::to_string(static_cast<std::int64_t>(key));
}

/// Visits the entries of a saved map, or of a saved list by index, whose keys fit `Key`.
template <class Key, class Visit>
void forEachEntry(const runtime::Value& saved, Visit visit) {
    const auto visitKey = [&](const std::string& key, const runtime::Value& item) {
        if constexpr (IntegerField<Key>) {
            int index = 0;
            const auto read = std::from_chars(key.data(), key.data() + key.size(), index);
            if (read.ec == std::errc() && read.ptr == key.data() + key.size()) visit(static_cast<Key>(index), item);
        } else {
            visit(key, item);
        }
    };
    for (const auto& [key, item] : saved.map()) visitKey(key, item);
    for (std::size_t index = 0; index < saved.list().size(); ++index) {
        if (!saved.at(index).isNull()) visitKey(std::to_string(index), saved.at(index));
    }
}

template <class T>
inline constexpr bool kIsRecordPointer = false;
template <class T>
inline constexpr bool kIsRecordPointer<std::shared_ptr<T>> = true;

}  // namespace detail

/// Puts a new record (an empty entry for a false-like value) under each saved key; other keys stay as they are.
template <class Key, class Record, class Order>
void loadObjectClassData(std::map<Key, std::shared_ptr<Record>, Order>& member, const runtime::Value& saved) {
    detail::forEachEntry<Key>(saved, [&](const Key& key, const runtime::Value& item) {
        auto& entry = member[key];
        entry.reset();
        loadClassData(entry, item);
    });
}

template <class Record>
struct FieldCodec<std::shared_ptr<Record>> {
    static void write(runtime::CborWriter& writer, const std::shared_ptr<Record>& member) {
        if (!member) return writer.null();
        FieldCodec<Record>::write(writer, *member);
    }
    static bool read(std::shared_ptr<Record>& member, const runtime::Value& saved) {
        loadClassData(member, saved);
        return true;
    }
    static const runtime::KeyForm* form() { return FieldCodec<Record>::form(); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void write(runtime::CborWriter& writer, const std::vector<T>& member) {
        writer.beginList(member.size());
        for (const auto& item : member) FieldCodec<T>::write(writer, item);
    }
    static bool read(std::vector<T>& member, const runtime::Value& saved) {
        if constexpr (detail::kIsRecordPointer<T>) {
            loadArrayClassData(member, saved);
        } else {
            if (!saved.isList() && !saved.isNull()) return false;
            member.clear();
            for (const auto& item : saved.list()) FieldCodec<T>::read(member.emplace_back(), item);
        }
        return true;
    }
    static const runtime::KeyForm* form() {
        static const runtime::KeyForm* const list = runtime::KeyForm::ofEntries(FieldCodec<T>::form());
        return list;
    }
};

template <class Key, class T, class Order>
struct FieldCodec<std::map<Key, T, Order>> {
    static void write(runtime::CborWriter& writer, const std::map<Key, T, Order>& member) {
        writer.beginMap(member.size());
        for (const auto& [key, item] : member) {
            writer.text(detail::keyText(key));
            FieldCodec<T>::write(writer, item);
        }
    }
    static bool read(std::map<Key, T, Order>& member, const runtime::Value& saved) {
        if constexpr (detail::kIsRecordPointer<T>) {
            loadObjectClassData(member, saved);
        } else {
            if (!saved.isMap() && !saved.isList() && !saved.isNull()) return false;
            member.clear();
            detail::forEachEntry<Key>(
                saved, [&](const Key& key, const runtime::Value& item) { FieldCodec<T>::read(member[key], item); });
        }
        return true;
    }
    static const runtime::KeyForm* form() {
        static const runtime::KeyForm* const map =
            runtime::KeyForm::ofEntries(FieldCodec<T>::form(), IntegerField<Key> ? runtime::isDecimalKey : nullptr);
        return map;
    }
};

}  // namespace framework
