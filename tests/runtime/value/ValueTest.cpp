/*
 * Checks that a Value survives JSON and CBOR, and how each reader treats bad input. JSON that is
 * broken or not UTF-8 is refused; CBOR must be well formed, but broken texts and repeated keys in
 * it are mended. StorableMap reads the same bytes while keeping its entries frozen, so several
 * tests hold its result against that of parseCbor and mendedCbor. The random tests start from
 * sample() and ask that whatever is accepted can be written and read back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "runtime/value/Cbor.h"
#include "runtime/value/CborWriter.h"
#include "runtime/value/Json.h"
#include "runtime/value/Storable.h"
#include "tests/support/Damage.h"

namespace runtime {
namespace {

// Gathers edge cases: a character beyond 16 bits, both ends of the 64-bit range, 23 and 24, where
// CBOR starts to need an extra byte, and each kind of empty value.
Value sample() {
    return Value::Map{{"名字", "栀屿\r\"𠀀\""},
                      {"sparse", Value::Map{{"3", 1}, {"10001", 2}}},
                      {"numbers", Value::List{0, 23, 24, -25, 65536, INT64_MAX, INT64_MIN, 0.1, -1e300}},
                      {"empties", Value::List{nullptr, "", Value::List(), Value::Map(), false, true}}};
}

TEST(Value, SurvivesBothForms) {
    EXPECT_EQ(parseJson(toJson(sample())), sample());
    Value tree = sample();
    // Added after the JSON round trip, because JSON has no form for these numbers and writes null.
    // The comparison below also relies on NaN being equal to NaN inside a Value.
    tree.set("unreal", Value::List{std::nan(""), HUGE_VAL});
    EXPECT_EQ(parseCbor(toCbor(tree)), tree);
    EXPECT_EQ(toJson(tree["unreal"]), "[null,null]");
    EXPECT_NE(tree, sample());
}

TEST(Value, WritesStandardCbor) {
    // Numbers take the shortest form that holds them. CBOR stores a negative n as -1 - n, so -1000
    // is written as 999, which is 03 E7.
    const std::vector<std::pair<Value, Bytes>> examples{
        {1000000, {0x1A, 0x00, 0x0F, 0x42, 0x40}},
        {-1000, {0x39, 0x03, 0xE7}},
        {1.1, {0xFB, 0x3F, 0xF1, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9A}},
        {"水", {0x63, 0xE6, 0xB0, 0xB4}},
        {Value::Map{{"a", 1}, {"b", Value::List{2, 3}}}, {0xA2, 0x61, 0x61, 0x01, 0x61, 0x62, 0x82, 0x02, 0x03}}};
    for (const auto& [value, bytes] : examples) EXPECT_EQ(toCbor(value), bytes) << value;
}

TEST(Value, ConvertsLoosely) {
    struct Case {
        Value value;
        int integer;
        bool truthy;
        const char* text;
    };
    // Fractions are cut towards zero, and whole numbers wrap at 32 bits: 4294967297.5 is 2^32 +
    // 1.5 and gives 1, while 2^31 gives INT32_MIN. A text that is no number gives 0 but is still
    // true, as is an empty list.
    for (const auto& [value, integer, truthy, text] : std::vector<Case>{{nullptr, 0, false, ""},
                                                                        {"12.9", 12, true, "12.9"},
                                                                        {"abc", 0, true, "abc"},
                                                                        {-2.5, -2, true, "-2.5"},
                                                                        {4294967297.5, 1, true, "4294967297.5"},
                                                                        {2147483648, INT32_MIN, true, "2147483648"},
                                                                        {std::nan(""), 0, false, "NaN"},
                                                                        {true, 1, true, "true"},
                                                                        {Value::List(), 0, true, "[]"}}) {
        EXPECT_EQ(value.toInt(), integer) << text;
        EXPECT_EQ(value.truthy(), truthy) << text;
        EXPECT_EQ(value.toText(), text);
    }
}

TEST(Value, RefusesHostileInput) {
    // In order: no value, two values, a list and a text that claim far more than follows, a map
    // with a number as key, an open map whose key has no value, and lists nested a million deep.
    // The claimed lengths must not be believed when memory is set aside.
    const std::vector<Bytes> refused{{},
                                     {0x01, 0x01},
                                     {0x9B, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                     {0x7B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                     {0xA1, 0x01, 0x01},
                                     {0xBF, 0x61, 0x61, 0xFF},
                                     Bytes(1'000'000, 0x81)};
    for (const Bytes& bytes : refused) EXPECT_FALSE(parseCbor(bytes));
    for (const char* text : {"", "{", "[1]x", "1e999", "\"\xFF\""}) EXPECT_FALSE(parseJson(text)) << text;

    // A depth of 3 gives "[[[]]]". The million below has to be stopped by the depth limit, before
    // recursion could use up the stack.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_FALSE(parseJson(nested(1'000'000)));
    EXPECT_FALSE(parseJson(nested(Value::kMaxDepth + 1)));
    // Whatever could be imported must also fit under a key of the store.
    const Value deepest = parseJson(nested(Value::kMaxDepth)).value();
    // The map around it adds one level to a value that is already as deep as allowed.
    EXPECT_EQ(StorableMap::fromCbor(toCbor(Value::Map{{"key", deepest}})).value().entries["key"]->toValue(), deepest);
}

TEST(Value, DamagedCborIsRefusedOrReadsBack) {
    const int refusals = support::countRefusals(toCbor(sample()), 5000, [](ByteView bytes) {
        const auto tree = parseCbor(bytes);
        // Splitting must accept exactly the bytes that parse as a map, although it leaves the
        // values in pieces.
        EXPECT_EQ(splitCborMap(bytes).has_value(), tree && tree->isMap());
        EXPECT_TRUE(!tree || parseCbor(toCbor(*tree)) == tree);
        // What is read is written as standard CBOR, whose texts are UTF-8.
        EXPECT_TRUE(!tree || !mendedCbor(toCbor(*tree)));
        // A store keeps entries as bytes, so it could pass damage on; what it writes must need no
        // more mending.
        if (const auto store = StorableMap::fromCbor(bytes)) {
            CborWriter writer;
            store->encode(writer);
            EXPECT_FALSE(mendedCbor(writer.bytes()));
        }
        return tree.has_value();
    });
    // Without a single refusal the damage would have tested nothing but sound input.
    EXPECT_GT(refusals, 0);
}

TEST(Value, ATextThatIsNotUtf8IsReadMended) {
    const Value sound = Value::Map{{"1", Value::Map{{"value1", 5}, {"名字", "栀屿"}}}, {"2", "value1"}};
    // One flipped byte, in a key that is kept frozen and in a text: "value1" becomes "valu\xF71".
    Bytes damaged = toCbor(sound);
    // Goes on from the last hit, which no longer matches once its "e" is overwritten. The length
    // stays 6, so the CBOR around it remains well formed.
    for (auto at = damaged.begin(); (at = std::search(at, damaged.end(), "value1", "value1" + 6)) != damaged.end();) {
        at[4] = 0xF7;
    }
    const Value mended = Value::Map{{"1", Value::Map{{"valu\uFFFD1", 5}, {"名字", "栀屿"}}}, {"2", "valu\uFFFD1"}};
    EXPECT_EQ(parseCbor(damaged), mended);

    const auto store = StorableMap::fromCbor(damaged);
    ASSERT_TRUE(store);
    CborWriter writer;
    store->encode(writer);
    // The replacement character takes three bytes where the broken one took one, so the mended
    // texts grow from 6 to 8 bytes and their length marks must be written anew.
    EXPECT_EQ(Bytes(writer.bytes().begin(), writer.bytes().end()), toCbor(mended));
    EXPECT_FALSE(mendedCbor(toCbor(sound))) << "a sound value is kept as its bytes";
}

/// A map of slots as the store writes one: its entries are records, which are written as open maps.
struct Slots {
    // The caller opens the outer map here before adding slots, with a count that matches them or
    // as an open map that it closes itself.
    CborWriter writer;
    std::vector<Bytes> slots;

    // Builds the record in a writer of its own, so that its exact bytes can be kept in slots for
    // comparison and then copied unchanged behind the key.
    Slots& slot(std::string_view key, const std::function<void(CborWriter&)>& fields) {
        CborWriter slot;
        slot.beginOpenMap();
        fields(slot);
        slot.endOpenMap();
        slots.emplace_back(slot.bytes().begin(), slot.bytes().end());
        writer.text(key);
        writer.raw(slots.back());
        return *this;
    }
    Bytes bytes() const { return {writer.bytes().begin(), writer.bytes().end()}; }
};

TEST(Value, OnlyWhatHoldsDamageIsMendedAndTheRestKeepsItsBytes) {
    const auto sound = [](CborWriter& life) {
        life.text("name");
        life.text("栀屿");
        life.text("months");
        life.integer(30);
    };
    // Slot 2 holds a text with a broken byte and slot 3 the key "months" twice. The sound slots
    // around them show that mending picks up again cleanly after damage.
    Slots damaged;
    damaged.writer.beginMap(4);
    damaged.slot("1", sound)
        .slot("2",
              [](CborWriter& life) {
                  life.text("name");
                  life.text("阿\xF7");
                  life.text("months");
                  life.integer(2);
              })
        .slot("3",
              [](CborWriter& life) {
                  life.text("months");
                  life.integer(5);
                  life.text("months");
                  life.integer(6);
              })
        .slot("4", sound);

    // The slots that hold no damage, the order of the fields and the open maps are kept.
    Slots mended;
    mended.writer.beginMap(4);
    mended.slot("1", sound)
        .slot("2",
              [](CborWriter& life) {
                  life.text("name");
                  life.text("阿\uFFFD");
                  life.text("months");
                  life.integer(2);
              })
        .slot("3",
              [](CborWriter& life) {
                  life.text("months");
                  life.integer(6);
              })
        .slot("4", sound);
    // Compares bytes and not values, since a changed order or a map rewritten with a fixed length
    // would still parse to the same value.
    EXPECT_EQ(mendedCbor(damaged.bytes()), mended.bytes());
    EXPECT_EQ(parseCbor(damaged.bytes()), parseCbor(mended.bytes()));
    EXPECT_FALSE(mendedCbor(mended.bytes()));

    bool needed = false;
    const auto store = StorableMap::fromCbor(damaged.bytes(), &needed);
    ASSERT_TRUE(store);
    EXPECT_TRUE(needed);
    CborWriter rewritten;
    store->entries.at("4")->encode(rewritten);
    // The untouched slot comes out as it went in, still as an open map.
    EXPECT_EQ(Bytes(rewritten.bytes().begin(), rewritten.bytes().end()), damaged.slots[3]);
    // The flag is still true from the call before, so this also shows that sound input sets it
    // back.
    ASSERT_TRUE(StorableMap::fromCbor(mended.bytes(), &needed));
    EXPECT_FALSE(needed);

    // What has been read and mended once is split again without a check, into the same pieces.
    const auto* life = dynamic_cast<const FrozenValue*>(store->entries.at("2").get());
    ASSERT_TRUE(life && life->checked());
    const Value pieces = StorableMap::frozenEntriesOf(*life).toValue();
    // A fresh FrozenValue of the same bytes is not marked as checked and takes the careful way,
    // which must give the same pieces.
    EXPECT_EQ(pieces, StorableMap::frozenEntriesOf(FrozenValue(life->bytes())).toValue());
    EXPECT_EQ(pieces, (Value::Map{{"name", "阿\uFFFD"}, {"months", 2}}));
    EXPECT_FALSE(FrozenValue(damaged.slots[1]).checked());

    // A key twice in a map of open length, and at the top, where the store's entries are split.
    Slots twice;
    twice.writer.beginOpenMap();
    // The second record reads as x: "x", then x: null. The last entry wins at both levels, so only
    // the null remains.
    twice.slot("1", sound).slot("1", [](CborWriter& life) {
        life.text("x");
        life.text("x");
        life.text("x");
        life.null();
    });
    twice.writer.endOpenMap();
    const Value last = Value::Map{{"1", Value::Map{{"x", nullptr}}}};
    EXPECT_EQ(parseCbor(twice.bytes()), last);
    const auto once = mendedCbor(twice.bytes());
    ASSERT_TRUE(once);
    EXPECT_EQ(parseCbor(*once), last);
    EXPECT_FALSE(mendedCbor(*once));
    // bytes() returns a new copy each time; this one is named so that it outlives the pieces split
    // from it.
    const Bytes twiceBytes = twice.bytes();
    const auto split = splitCborMap(twiceBytes, &needed);
    ASSERT_TRUE(split);
    EXPECT_TRUE(needed);
    EXPECT_EQ(parseCbor(split->at("1")), (Value::Map{{"x", nullptr}}));
}

TEST(Value, DamagedJsonIsRefusedOrReadsBack) {
    const int refusals = support::countRefusals(asBytes(toJson(sample())), 5000, [](ByteView bytes) {
        const auto tree = parseJson(asText(bytes));
        // Equality can be asked of whatever is read, because numbers too large for a double are
        // refused and no infinity gets in to be written as null.
        EXPECT_TRUE(!tree || parseJson(toJson(*tree)) == tree);
        return tree.has_value();
    });
    EXPECT_GT(refusals, 0);
}

}  // namespace
}  // namespace runtime
