#include "runtime/value/Cbor.h"

#include <bit>
#include <utility>

#include "runtime/text/Utf8.h"
#include "runtime/value/CborWriter.h"

namespace runtime {
namespace {

struct Malformed {};

/// Reads the kinds of item that CborWriter writes. Throws Malformed for anything else. A text that is not UTF-8 is
/// taken with each ill-formed sequence replaced by U+FFFD, so that what was read can be written as standard CBOR again.
class CborReader {
public:
    explicit CborReader(ByteView bytes) : next_(bytes.data()), end_(next_ + bytes.size()) {}

    /// Reads one item into `tree`, or only checks it when that is null.
    void item(Value* tree, int depth = 0) {
        const Head head = readHead();
        if (head.major == CborMajor::Text) {
            std::string text = readText(head);
            if (tree) *tree = std::move(text);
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
            const std::uint8_t* const start = next_;
            item(nullptr);
            entries[key] = ByteView(start, next_);
        }
        return entries;
    }

    bool atEnd() const { return next_ == end_; }
    /// Whether a text read so far was not UTF-8.
    bool mended() const { return mended_; }

private:
    struct Head {
        std::uint8_t firstByte;
        CborMajor major;
        /// The number, the length of a text, or the entries of a container that are still to come.
        std::uint64_t argument;
    };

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
        if (isUtf8(bytes)) return std::string(bytes);
        mended_ = true;
        return validUtf8(bytes);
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
        Value::Map entries;
        while (hasNext(head)) {
            const std::string key = readText(readHead());
            item(tree ? &entries[key] : nullptr, depth);
        }
        if (tree) *tree = std::move(entries);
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

std::optional<std::map<std::string, ByteView>> splitCborMap(ByteView bytes) try {
    CborReader reader(bytes);
    auto entries = reader.encodedEntries();
    if (!reader.atEnd()) return std::nullopt;
    return entries;
} catch (const Malformed&) {
    return std::nullopt;
}

std::optional<Bytes> mendedCbor(ByteView bytes) try {
    CborReader reader(bytes);
    reader.item(nullptr);
    if (!reader.mended()) return std::nullopt;
    const auto tree = parseCbor(bytes);
    return tree ? std::optional(toCbor(*tree)) : std::nullopt;
} catch (const Malformed&) {
    return std::nullopt;
}

}  // namespace runtime
