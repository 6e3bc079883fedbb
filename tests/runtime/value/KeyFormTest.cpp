// Whether saved maps have the keys that their records write, however their keys come.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/value/Cbor.h"
#include "runtime/value/CborWriter.h"
#include "runtime/value/KeyForm.h"

namespace runtime {
namespace {

/// A map's keys in the order written, each with the keys of the map that it holds (an integer when there are none).
using Keys = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Encodes the maps as one CBOR list, keeping the order of the keys, as that order is what the
// cases vary. Each length is written before its content, so the counts must match what follows.
Bytes listOf(const std::vector<Keys>& maps) {
    CborWriter writer;
    writer.beginList(maps.size());
    for (const Keys& map : maps) {
        writer.beginMap(map.size());
        for (const auto& [key, inner] : map) {
            writer.text(key);
            // No inner keys stand for a plain integer, so an empty inner map cannot be expressed
            // here.
            if (inner.empty()) {
                writer.integer(1);
                continue;
            }
            writer.beginMap(inner.size());
            for (const std::string& innerKey : inner) {
                writer.text(innerKey);
                writer.integer(2);
            }
        }
    }
    return {writer.bytes().begin(), writer.bytes().end()};
}

TEST(KeyForm, EveryMapOfAListIsCheckedAgainstItsRecordInWhateverOrderItsKeysCome) {
    KeyForm inner;
    inner.record = true;
    inner.fields["x"] = {};
    KeyForm record;
    record.record = true;
    record.fields["a"] = {};
    // The form of "b" points to inner, and the list's form is made from a pointer to record, so
    // both stay alive until the last check.
    record.fields["b"] = {&inner, {}};
    const KeyForm& list = *KeyForm::ofEntries(&record);

    const Keys sound = {{"a", {}}, {"b", {"x"}}};
    const Keys reversed = {{"b", {"x"}}, {"a", {}}};
    // Strangers come both in the first map and after a sound one, so that a map is checked whether
    // or not one with the right keys came before it. A missing key is as wrong as an extra one.
    const struct {
        const char* name;
        std::vector<Keys> maps;
        bool fits;
    } cases[] = {
        {"alike", {sound, sound, sound}, true},
        {"in other orders", {sound, reversed, sound, reversed}, true},
        {"a stranger in a known place", {sound, {{"a", {}}, {"c", {}}}}, false},
        {"a stranger after the known keys", {sound, {{"a", {}}, {"b", {"x"}}, {"c", {}}}}, false},
        {"a key missing", {sound, {{"a", {}}}, sound}, false},
        {"a stranger within", {sound, {{"a", {}}, {"b", {"y"}}}}, false},
        {"a stranger within the first", {{{"a", {}}, {"b", {"y"}}}, sound}, false},
        {"a key that is not UTF-8", {sound, {{"a", {}}, {"b\xFF", {"x"}}}}, false},
        {"a key that is not UTF-8 first", {{{"a", {}}, {"b\xFF", {"x"}}}, sound}, false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(fitsForm(listOf(test.maps), list), test.fits) << test.name;
    }

    Bytes cut = listOf({sound, {{"a", {}}, {"c", {}}}});
    // Takes away the value of "c". The same maps are refused when whole, but bytes that do not
    // parse are let through here.
    cut.pop_back();
    EXPECT_TRUE(fitsForm(cut, list)) << "bytes that are not one value are no matter of keys";
}

}  // namespace
}  // namespace runtime
