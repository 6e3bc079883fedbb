#pragma once

#include <string_view>

#include "framework/data/FieldCodec.h"
#include "runtime/value/Cbor.h"

namespace framework {

/// What a record lists its saved fields to, one line each. The same list saves, loads and copies the record:
///
///     void ItemData::savedFields(FieldTable& field) {
///         GameDataCore::savedFields(field);
///         field("price", price);
///     }
///
/// A field is an integer or enum, a double, a bool, a std::string or a runtime::Value; a record, by value or by
/// shared_ptr; or a std::optional, std::vector or std::map of any of these. A map's keys are texts, or integers for a
/// sparse list.
class FieldTable {
public:
    explicit FieldTable(runtime::CborWriter& writer) : writer_(&writer) {}
    explicit FieldTable(const runtime::Value& source) : source_(&source) {}
    /// Lists the record's keys, with the form and the value of each, in `form`.
    explicit FieldTable(runtime::KeyForm& form) : form_(&form) {}

    template <class T>
    void operator()(std::string_view name, T& member) {
        if (writer_ || form_) return saveOnly(name, member);
        const runtime::Value* saved = find(name);
        if (saved && FieldCodec<T>::read(member, *saved)) ++loadedCount_;
    }

    /// A field that is saved but not loaded again.
    template <class T>
    void saveOnly(std::string_view name, const T& member) {
        if (form_) {
            runtime::CborWriter writer;
            FieldCodec<T>::write(writer, member);
            form_->fields[std::string(name)] = {FieldCodec<T>::form(), runtime::parseCbor(writer.bytes()).value()};
            return;
        }
        if (!writer_) return;
        writer_->text(name);
        FieldCodec<T>::write(*writer_, member);
    }

    /// How many fields have taken a value from the source.
    int loadedCount() const { return loadedCount_; }

private:
    const runtime::Value* find(std::string_view name) const;

    runtime::CborWriter* writer_ = nullptr;
    const runtime::Value* source_ = nullptr;
    runtime::KeyForm* form_ = nullptr;
    int loadedCount_ = 0;
};

template <SavedRecord Record>
struct FieldCodec<Record> {
    static void write(runtime::CborWriter& writer, const Record& record) {
        FieldTable field(writer);
        writer.beginOpenMap();
        // One list serves both directions, so it is not const; a table that writes only reads the members.
        const_cast<Record&>(record).savedFields(field);
        writer.endOpenMap();
    }
    static bool read(Record& record, const runtime::Value& saved) {
        if constexpr (requires { record.loadData(saved); }) {
            record.loadData(saved);
        } else {
            FieldTable field(saved);
            record.savedFields(field);
        }
        return saved.isMap() || saved.isNull();
    }
    /// Described once, from a fresh record.
    static const runtime::KeyForm* form() {
        static const runtime::KeyForm described = [] {
            runtime::KeyForm form;
            form.record = true;
            FieldTable field(form);
            Record().savedFields(field);
            return form;
        }();
        return &described;
    }
};

}  // namespace framework
