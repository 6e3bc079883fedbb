#include "runtime/value/Cbor.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/text/Utf8.h"
#include "runtime/value/CborWriter.h"

namespace runtime {
namespace {

struct Malformed {};

/// Reads the kinds of item that CborWriter writes. Throws Malformed for anything else. A text that is not UTF-8 is
/// taken with each ill-formed sequence replaced by U+FFFD, so that what was read can be written as standard CBOR again;
/// of a key that a map holds twice, the last entry is taken.
class CborReader {
public:
    /// One that does not `check` only follows the structure, for bytes that a checking one has read before or for an
    /// answer that does not hang on what would need mending; it throws Malformed where a checking one does.
    explicit CborReader(ByteView bytes, bool check = true)
        : next_(bytes.data()), end_(next_ + bytes.size()), checks_(check) {}

    /// Reads one item into `tree`, or only checks it when that is null.
    void item(Value* tree, int depth = 0) {
        const Head head = readHead();
        if (head.major == CborMajor::Text && !tree) {
            checkText(head);
        } else if (head.major == CborMajor::Text) {
            *tree = readText(head);
        } else if (head.major == CborMajor::List || head.major == CborMajor::Map) {
            if (depth >= Value::kMaxDepth) throw Malformed();
            head.major == CborMajor::List ? list(head, tree, depth + 1) : map(head, tree, depth + 1);
        } else {
            scalar(head, tree);
        }
    }

    std::map<std::string, ByteView> encodedEntries() {
        Head head = readHead();
        if (head.major != CborMajor::Map) throw Malformed();
        std::map<std::string, ByteView> entries;
        while (hasNext(head)) {
            const std::string key = readText(readHead());
            const ByteView value = skipped(0);
            if (entries.contains(key)) doubled_ = true;
            entries[key] = value;
        }
        return entries;
    }

    /// Writes the next item with its texts mended and, of a key that a map holds twice, only the last entry. Each item
    /// within it that needs neither is copied as it is.
    void mendInto(CborWriter& out, int depth = 0) {
        if (const auto sound = soundItem(depth)) return out.raw(*sound);
        const std::uint8_t* const start = next_;
        Head head = readHead();
        const ByteView headBytes(start, next_);
        if (head.major == CborMajor::Text) return out.text(readText(head));
        if (head.major == CborMajor::List) {
            out.raw(headBytes);
            while (hasNext(head)) mendInto(out, depth + 1);
            return;
        }

        // Nothing else can hold damage, or it would have been copied.
        struct Entry {
            ByteView key;
            ByteView value;
        };
        std::vector<Entry> entries;
        std::map<std::string, std::size_t> lastOfKey;
        while (hasNext(head)) {
            const std::uint8_t* const keyStart = next_;
            std::string key = readText(readHead());
            entries.push_back({ByteView(keyStart, next_), skipped(depth + 1)});
            lastOfKey[std::move(key)] = entries.size() - 1;
        }
        const bool open = head.firstByte == CborWriter::kOpenMap;
        if (open || lastOfKey.size() == entries.size()) {
            out.raw(headBytes);
        } else {
            out.beginMap(lastOfKey.size());
        }
        std::vector<bool> kept(entries.size());
        for (const auto& [key, index] : lastOfKey) kept[index] = true;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            if (!kept[index]) continue;
            CborReader(entries[index].key).mendInto(out, depth + 1);
            CborReader(entries[index].value).mendInto(out, depth + 1);
        }
        if (open) out.endOpenMap();
    }

    /// Passes the next item, and answers whether each map in it has the keys of its form.
    bool fits(const KeyForm* form, int depth) {
        if (atEnd()) throw Malformed();
        const auto major = static_cast<CborMajor>(*next_ >> 5);
        if (!form || (major != CborMajor::List && major != CborMajor::Map)) {
            item(nullptr, depth);
            return true;
        }
        if (depth >= Value::kMaxDepth) throw Malformed();
        Head head = readHead();
        bool fitting = true;
        if (head.major == CborMajor::List) {
            const KeyForm* const entries = form->record ? nullptr : form->entries;
            while (hasNext(head)) fitting = fits(entries, depth + 1) && fitting;
            return fitting;
        }
        std::size_t found = 0;
        std::vector<SeenKey>* const seen = form->record ? &seenKeys_[form] : nullptr;
        for (std::size_t index = 0; hasNext(head); ++index) {
            const std::string_view bytes = keyBytes();
            const KeyForm* inner = form->entries;
            if (seen) {
                const KeyForm::Field* const field = fieldOf(*form, *seen, index, bytes);
                if (!field) {
                    fitting = false;
                    inner = nullptr;
                } else {
                    ++found;
                    inner = field->form;
                }
            } else if (form->keyFits && !form->keyFits(mendedKey(bytes))) {
                fitting = false;
            }
            fitting = fits(inner, depth + 1) && fitting;
        }
        return fitting && (!form->record || form->partial || found == form->fields.size());
    }

    bool atEnd() const { return next_ == end_; }
    /// Whether a text read so far was not UTF-8, or a map held a key twice.
    bool needsMending() const { return mended_ || doubled_; }

private:
    struct Head {
        std::uint8_t firstByte;
        CborMajor major;
        /// The number, the length of a text, or the entries of a container that are still to come.
        std::uint64_t argument;
    };

    /// A key met at some place in the maps of one record form, mended, and the field that it names (null for none).
    struct SeenKey {
        std::string_view key;
        const KeyForm::Field* field;
    };

    /// The field of `form` that the key with these bytes at this place in its map names. The maps of one form are
    /// written with their keys in the same order, so the key met at the same place before is most often this one, and
    /// is compared before the key is looked for. A key met is UTF-8, so bytes that match it need no mending.
    const KeyForm::Field* fieldOf(const KeyForm& form, std::vector<SeenKey>& seen, std::size_t index,
                                  std::string_view bytes) {
        if (index < seen.size() && seen[index].key == bytes) return seen[index].field;
        const std::string_view key = mendedKey(bytes);
        const auto field = form.fields.find(key);
        const SeenKey met{key, field == form.fields.end() ? nullptr : &field->second};
        if (index < seen.size()) {
            seen[index] = met;
        } else if (index == seen.size()) {
            seen.push_back(met);
        }
        return met.field;
    }

    const std::uint8_t* take(std::uint64_t count) {
        if (count > static_cast<std::uint64_t>(end_ - next_)) throw Malformed();
        return std::exchange(next_, next_ + count);
    }

    Head readHead() {
        const std::uint8_t first = *take(1);
        Head head{first, static_cast<CborMajor>(first >> 5), first & 0x1FU};
        if (head.argument < CborWriter::kFirstLongArgument || first == CborWriter::kOpenMap) return head;

        const std::uint64_t sizeClass = head.argument - CborWriter::kFirstLongArgument;
        if (sizeClass > 3) throw Malformed();
        head.argument = 0;
        for (int left = 1 << sizeClass; left > 0; --left) head.argument = head.argument << 8 | *take(1);
        return head;
    }

    std::string readText(const Head& head) {
        if (head.major != CborMajor::Text) throw Malformed();
        const std::string_view bytes(reinterpret_cast<const char*>(take(head.argument)), head.argument);
        if (!checks_ || isUtf8(bytes)) return std::string(bytes);
        mended_ = true;
        return validUtf8(bytes);
    }

    /// Passes a text, noting whether it needs mending.
    void checkText(const Head& head) {
        const std::string_view bytes(reinterpret_cast<const char*>(take(head.argument)), head.argument);
        if (checks_ && !isUtf8(bytes)) mended_ = true;
    }

    /// Checks the next item and passes it.
    ByteView skipped(int depth) {
        const std::uint8_t* const start = next_;
        item(nullptr, depth);
        return {start, next_};
    }

    /// Passes the next item when nothing in it needs mending; otherwise stays before it.
    std::optional<ByteView> soundItem(int depth) {
        const std::uint8_t* const start = next_;
        const bool mended = std::exchange(mended_, false);
        const bool doubled = std::exchange(doubled_, false);
        const ByteView item = skipped(depth);
        const bool sound = !needsMending();
        mended_ = mended || mended_;
        doubled_ = doubled || doubled_;
        if (sound) return item;
        next_ = start;
        return std::nullopt;
    }

    bool hasNext(Head& container) {
        if (container.firstByte != CborWriter::kOpenMap) return container.argument-- > 0;
        if (atEnd() || *next_ != CborWriter::kBreak) return true;
        ++next_;
        return false;
    }

    void list(Head head, Value* tree, int depth) {
        Value::List items;
        while (hasNext(head)) item(tree ? &items.emplace_back() : nullptr, depth);
        if (tree) *tree = std::move(items);
    }

    void map(Head head, Value* tree, int depth) {
        if (!tree) return checkMap(head, depth);
        Value::Map entries;
        while (hasNext(head)) {
            std::string key = readText(readHead());
            if (entries.contains(key)) doubled_ = true;
            item(&entries[key], depth);
        }
        *tree = std::move(entries);
    }

    /// Checks a map without keeping anything of it: its keys wait on one stack for all the maps that are open.
    void checkMap(Head head, int depth) {
        if (!checks_) {
            while (hasNext(head)) {
                checkText(readKeyHead());
                item(nullptr, depth);
            }
            return;
        }
        const std::size_t first = keys_.size();
        while (hasNext(head)) {
            keys_.push_back(readKey());
            item(nullptr, depth);
        }
        const auto begin = keys_.begin() + static_cast<std::ptrdiff_t>(first);
        // A map written from a tree has its keys in order, which shows at once that none is there twice.
        if (std::adjacent_find(begin, keys_.end(), std::greater_equal<>()) != keys_.end()) {
            std::sort(begin, keys_.end());
            if (std::adjacent_find(begin, keys_.end()) != keys_.end()) doubled_ = true;
        }
        keys_.erase(begin, keys_.end());
    }

    /// A key as checkMap() keeps it: in the bytes that are read, or mended in mendedKeys_.
    Head readKeyHead() {
        const Head head = readHead();
        if (head.major != CborMajor::Text) throw Malformed();
        return head;
    }

    std::string_view readKey() { return mendedKey(keyBytes()); }

    /// A key's bytes as they are read.
    std::string_view keyBytes() {
        const Head head = readKeyHead();
        return {reinterpret_cast<const char*>(take(head.argument)), head.argument};
    }

    std::string_view mendedKey(std::string_view bytes) {
        if (isUtf8(bytes)) return bytes;
        mended_ = true;
        return mendedKeys_.emplace_back(validUtf8(bytes));
    }

    static void scalar(const Head& head, Value* tree) {
        const auto give = [tree](auto value) {
            if (tree) *tree = value;
        };
        switch (head.firstByte) {
            case CborWriter::kNull: return give(nullptr);
            case CborWriter::kFalse: return give(false);
            case CborWriter::kTrue: return give(true);
            case CborWriter::kDouble: return give(std::bit_cast<double>(head.argument));
        }
        const auto size = static_cast<std::int64_t>(head.argument);
        if (size < 0 || (head.major != CborMajor::Unsigned && head.major != CborMajor::Negative)) throw Malformed();
        give(head.major == CborMajor::Unsigned ? size : -1 - size);
    }

    const std::uint8_t* next_;
    const std::uint8_t* end_;
    bool mended_ = false;
    bool doubled_ = false;
    bool checks_;
    std::vector<std::string_view> keys_;
    std::deque<std::string> mendedKeys_;
    std::unordered_map<const KeyForm*, std::vector<SeenKey>> seenKeys_;
};

}  // namespace

Bytes toCbor(const Value& value) {
    CborWriter writer;
    writer.value(value);
    return {writer.bytes().begin(), writer.bytes().end()};
}

std::optional<Value> parseCbor(ByteView bytes) try {
    CborReader reader(bytes);
    Value tree;
    reader.item(&tree);
    if (!reader.atEnd()) return std::nullopt;
    return tree;
} catch (const Malformed&) {
    return std::nullopt;
}

std::optional<std::map<std::string, ByteView>> splitCborMap(ByteView bytes, bool* mended) try {
    CborReader reader(bytes);
    auto entries = reader.encodedEntries();
    if (!reader.atEnd()) return std::nullopt;
    if (mended) *mended = reader.needsMending();
    return entries;
} catch (const Malformed&) {
    return std::nullopt;
}

bool fitsForm(ByteView bytes, const KeyForm& form) try {
    // The keys that fits() compares are mended all the same; the texts in a map without a form are only passed.
    CborReader reader(bytes, false);
    return reader.fits(&form, 0) || !reader.atEnd();
} catch (const Malformed&) {
    return true;
}

std::optional<std::map<std::string, ByteView>> splitCheckedCborMap(ByteView bytes) try {
    CborReader reader(bytes, false);
    auto entries = reader.encodedEntries();
    if (!reader.atEnd()) return std::nullopt;
    return entries;
} catch (const Malformed&) {
    return std::nullopt;
}

std::optional<Bytes> mendedCbor(ByteView bytes) try {
    CborReader reader(bytes);
    reader.item(nullptr);
    if (!reader.atEnd() || !reader.needsMending()) return std::nullopt;
    CborWriter writer;
    CborReader(bytes).mendInto(writer);
    return Bytes(writer.bytes().begin(), writer.bytes().end());
} catch (const Malformed&) {
    return std::nullopt;
}

}  // namespace runtime
