/*
 * Defines the stored form of packs and clips, and both writes and reads it. A record's fields()
 * overload is called with a Writer or a Reader, which walk the same members in the same order. A
 * pack is checked against its digest as a whole, but its clips stay raw bytes until readClip
 * decodes them. Strings, views and lists are stored as a 32-bit count followed by their contents,
 * and input that a reader cannot accept ends in Damaged.
 */
#include "runtime/movie/PackFormat.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace runtime::pack {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

// A pack is this mark, the digest of the rest, and the directory with every entry's bytes in line.
constexpr std::string_view kMark = "ZYMOVIE1";
// The mark and the digest take 8 bytes each, so the directory starts at byte 16.
constexpr std::size_t kHeaderSize = kMark.size() + sizeof(std::uint64_t);
constexpr int kDeepestNesting = 64;

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// Each `fields` lists a record's stored form once, for the writer and the reader alike.
void fields(auto& io, FrameRange& range) { io(range.first, range.last); }
void fields(auto& io, Entry& entry) { io(entry.kind, entry.name, entry.bytes); }
void fields(auto& io, Directory& directory) { io(directory.documentClass, directory.entries); }

void fields(auto& io, TextStyle& style) {
    io(style.font, style.align, style.size, style.leading, style.color, style.outlineColor, style.outlined,
       style.middle, style.wraps, style.shrinks, style.editable);
}

void fields(auto& io, Node& node) {
    // This order is the file format, so moving, adding or removing a member makes existing files
    // unreadable. `kind` has to be in this first call, because the switch below depends on the
    // value just read.
    io(node.kind, node.name, node.frames, node.x, node.y, node.width, node.height, node.scale, node.rotation,
       node.alpha, node.visible, node.takesTaps);
    switch (node.kind) {
        case Node::Kind::Clip: return io(node.frameCount, node.plays, node.children);
        case Node::Kind::Instance: return io(node.symbol, node.startFrame);
        case Node::Kind::Picture: return io(node.picture, node.bleed, node.crop);
        case Node::Kind::Text: return io(node.text, node.style);
        case Node::Kind::Area: return;
    }
    // A byte read into `kind` can hold a value outside the enum. It matches no case and ends up
    // here.
    throw Damaged("an element is of no known kind");
}

/// Appends values in their stored form.
class Writer {
public:
    // A comma fold runs from left to right, so the order of the arguments is the order in the
    // file.
    void operator()(auto&... values) { (put(values), ...); }

    Bytes bytes;

private:
    void append(ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    void putCount(std::size_t count) {
        // put() takes a non-const reference, so the count needs a variable of its own. Its fixed
        // 32 bits keep the format independent of the width of size_t.
        auto stored = static_cast<std::uint32_t>(count);
        put(stored);
    }

    template <class T>
    void put(T& value) {
        if constexpr (Plain<T>) {
            append({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
        } else {
            fields(*this, value);
        }
    }
    void put(ByteView& view) {
        putCount(view.size());
        append(view);
    }
    void put(std::string& text) {
        ByteView view = asBytes(text);
        put(view);
    }
    template <class T>
    void put(std::vector<T>& list) {
        putCount(list.size());
        for (T& item : list) put(item);
    }
};

/// Takes stored values off the front of some bytes. Throws Damaged when they run out.
class Reader {
public:
    explicit Reader(ByteView bytes) : rest_(bytes) {}

    void operator()(auto&... values) { (get(values), ...); }

private:
    // All reads go through here, so this one check also covers counts that come from the file. The
    // result is a view of the source, not a copy.
    ByteView take(std::size_t count) {
        if (count > rest_.size()) throw Damaged("it ends too early");
        const ByteView taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }
    std::uint32_t getCount() {
        std::uint32_t count = 0;
        get(count);
        return count;
    }

    template <class T>
    void get(T& value) {
        if constexpr (Plain<T>) {
            // Values are packed without padding and may lie at any address, which memcpy allows
            // and a cast pointer would not.
            std::memcpy(&value, take(sizeof value).data(), sizeof value);
            if constexpr (std::is_floating_point_v<T>) {
                if (!std::isfinite(value)) throw Damaged("a length is not a number");
            }
        } else {
            fields(*this, value);
        }
    }
    // Compares the byte instead of copying it, because a bool made from a byte other than 0 or 1
    // is undefined.
    void get(bool& flag) { flag = take(1)[0] != 0; }
    // The view keeps pointing into the source bytes, so an entry is valid only as long as the
    // file's buffer.
    void get(ByteView& view) { view = take(getCount()); }
    void get(std::string& text) { text = asText(take(getCount())); }
    template <class T>
    void get(std::vector<T>& list) {
        // Counts the lists that are open at once, since a node's children have lists of their own.
        // The 65th level throws, which keeps corrupt data from exhausting the stack through
        // recursion.
        if (++depth_ > kDeepestNesting) throw Damaged("its clips are nested too deeply");
        // Items are appended one by one with nothing reserved. A count that is far too large
        // therefore fails in take() when the bytes run out, not by asking for a huge block of
        // memory.
        for (std::uint32_t left = getCount(); left > 0; --left) get(list.emplace_back());
        --depth_;
    }

    ByteView rest_;
    int depth_ = 0;
};

}  // namespace

Bytes writePack(const Directory& directory) {
    Writer writer;
    writer.bytes.assign(kMark.begin(), kMark.end());
    // Leaves a gap for the digest, which can be computed only after the directory behind it has
    // been written.
    writer.bytes.resize(kHeaderSize);
    // fields() takes records by non-const reference, because the reader fills them in, so a const
    // record has to be copied first.
    Directory copy = directory;
    writer(copy);
    const std::uint64_t sum = digest(ByteView(writer.bytes).subspan(kHeaderSize));
    std::memcpy(writer.bytes.data() + kMark.size(), &sum, sizeof sum);
    // A member is not moved on return by itself; without std::move all the bytes would be copied.
    return std::move(writer.bytes);
}

Directory readPack(ByteView file) {
    if (!asText(file).starts_with(kMark)) throw Damaged("it is not a pack");
    Reader reader(file.subspan(kMark.size()));
    std::uint64_t sum = 0;
    reader(sum);
    // The digest has been read by now, so the file holds at least 16 bytes and this subspan is in
    // range.
    if (sum != digest(file.subspan(kHeaderSize))) throw Damaged("its contents do not match their digest");
    Directory directory;
    reader(directory);
    return directory;
}

Bytes writeClip(const Node& clip) {
    Writer writer;
    Node copy = clip;
    writer(copy);
    return std::move(writer.bytes);
}

Node readClip(ByteView bytes) {
    Reader reader(bytes);
    Node clip;
    reader(clip);
    if (clip.kind != Node::Kind::Clip) throw Damaged("a symbol is not a clip");
    return clip;
}

std::uint64_t digest(ByteView bytes, std::uint64_t seed) {
    constexpr std::uint64_t kOddMultiplier = 0x9E3779B97F4A7C15;
    // The size goes into the start value to tell apart inputs that differ only in trailing zeros.
    // One zero byte and two both mix in a zero word, but with seed 0 they start from 2 and 3 times
    // the multiplier.
    std::uint64_t sum = (seed + bytes.size() + 1) * kOddMultiplier;
    const auto mix = [&sum](std::uint64_t word) {
        // Multiplying by an odd number can be undone modulo 2^64, so no two sums merge in this
        // step. The shift then brings high bits down to the low ones, which a product alone would
        // not do.
        sum = (sum ^ word) * kOddMultiplier;
        sum ^= sum >> 29;
    };
    const std::uint8_t* next = bytes.data();
    std::size_t left = bytes.size();
    // Whole words are copied by a size that the compiler knows, which makes each a single load.
    for (; left >= sizeof(std::uint64_t); left -= sizeof(std::uint64_t), next += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, next, sizeof word);
        mix(word);
    }
    if (left > 0) {
        std::uint64_t word = 0;
        // The last 1 to 7 bytes fill the low end of a zeroed word, so nothing is read past the
        // end.
        std::memcpy(&word, next, left);
        mix(word);
    }
    return sum;
}

}  // namespace runtime::pack
