/*
 * Parses packed text cells and does small jobs on integer lists. The cell parsers share
 * splitTwice(), which cuts the text into entries and each entry into pieces; toItems() then turns
 * the pieces into records where named fields are wanted. The random lists build on one another:
 * getRandomNum() shuffles what getTwoNum() doubles from getRandomArrayNum(). Most results are new
 * lists, but isSameArrayAAB() consumes the list it is given.
 */
#include "framework/helpers/ArrayTool.h"

#include "framework/helpers/NumberTool.h"
#include "framework/helpers/StringTool.h"
#include "runtime/value/Value.h"

namespace framework {
namespace {

using runtime::randomBelow;

std::vector<ArrayTool::Pieces> splitTwice(std::string_view text, std::string_view outer, std::string_view inner) {
    std::vector<ArrayTool::Pieces> entries;
    for (const std::string& entry : StringTool::split(text, outer)) entries.push_back(StringTool::split(entry, inner));
    return entries;
}

/// Items made of the first `fieldCount` pieces of each entry.
std::vector<PackedItem> toItems(std::vector<ArrayTool::Pieces> entries, std::size_t fieldCount) {
    std::vector<PackedItem> items;
    for (auto& pieces : entries) {
        const auto field = [&](std::size_t index) {
            // Moves the piece out, so each index may be read only once per entry. An index past
            // `fieldCount` or past the entry's end gives an empty string: with a count of 2,
            // "7*5*9" keeps 7 and 5 and drops 9.
            return index < std::min(fieldCount, pieces.size()) ? std::move(pieces[index]) : std::string();
        };
        items.push_back({field(0), field(1), field(2), field(3)});
    }
    return items;
}

}  // namespace

std::map<int, std::string> ArrayTool::getNewArray(std::string_view text) {
    std::map<int, std::string> values;
    for (const Pieces& pieces : splitTwice(text, "*", "-")) {
        const int key = runtime::toInt(number(pieces[0]));
        if (pieces.size() > 1) {
            values[key] = pieces[1];
        } else {
            // An entry without a value removes its key, so "11-5*11" leaves no 11. A repeated key
            // with a value keeps the last one.
            values.erase(key);
        }
    }
    return values;
}

std::vector<PackedItem> ArrayTool::getNewArrayObject(std::string_view text) {
    return toItems(splitTwice(text, "*", "-"), 4);
}

std::vector<PackedItem> ArrayTool::getNewArrayJC(std::string_view text) {
    return toItems(splitTwice(text, "+", "*"), 2);
}

std::vector<ArrayTool::Pieces> ArrayTool::getStringToArray1(std::string_view text) {
    return splitTwice(text, ",", ":");
}

std::vector<ArrayTool::Pieces> ArrayTool::getStringToArray2(std::string_view text) {
    return splitTwice(text, ",", "-");
}

int ArrayTool::getStringToArrayToRandomInt(std::string_view text) {
    return runtime::toInt(NumberTool::randomValueArray(StringTool::split(text, "-")));
}

int ArrayTool::getObjNum(const runtime::Value& container) {
    int count = 0;
    for (const auto& item : container.list()) count += item.truthy();
    for (const auto& [key, item] : container.map()) count += item.truthy();
    return count;
}

std::vector<int> ArrayTool::getABCD(const std::vector<int>& list) {
    std::vector<int> distinct;
    for (const int value : list) {
        if (!hasID(distinct, value)) distinct.push_back(value);
    }
    return distinct;
}

std::vector<int> ArrayTool::delSameCardAAA(const std::vector<int>& list) {
    std::vector<int> single = list;
    // Counts in the untouched `list`, because `single` is being rearranged while the predicate
    // runs.
    std::erase_if(single, [&](int value) { return std::count(list.begin(), list.end(), value) > 1; });
    return single;
}

bool ArrayTool::isSameArrayAAB(std::vector<int>& list) {
    while (!list.empty()) {
        const int first = list.front();
        list.erase(list.begin());
        // Searches only what is left, so an element never matches itself. From 4, 7, 4, 9 it takes
        // the first 4, finds the other and leaves 7, 4, 9.
        if (hasID(list, first)) return true;
    }
    return false;
}

std::vector<int> ArrayTool::getNumArray(int first, int last) {
    std::vector<int> numbers = getIntToInt(first, last, 0);
    // getIntToInt() stops before its end, so `last` is added here; a reversed range stays empty.
    if (first <= last) numbers.push_back(last);
    return numbers;
}

std::vector<int> ArrayTool::getIntToInt(int first, int end, int shuffle) {
    std::vector<int> numbers;
    for (int value = first; value < end; ++value) numbers.push_back(value);
    if (shuffle != 0) setRandomArr(numbers);
    return numbers;
}

std::vector<int> ArrayTool::getRandomArrayNum(int n, int bound) {
    std::vector<int> numbers;
    while (std::ssize(numbers) < n) numbers.push_back(randomBelow(bound));
    return numbers;
}

std::vector<int> ArrayTool::getTwoNum(int n, int bound) {
    std::vector<int> pairs;
    for (const int value : getRandomArrayNum(n, bound)) pairs.insert(pairs.end(), 2, value);
    return pairs;
}

std::vector<int> ArrayTool::getRandomNum(int n, int bound) {
    std::vector<int> pairs = getTwoNum(n, bound);
    return setRandomArr(pairs);
}

int ArrayTool::getRandomRate(const std::vector<double>& weights) {
    // Without a positive weight the loop below would never end, and an empty list would be
    // indexed. This check covers both.
    if (std::none_of(weights.begin(), weights.end(), [](double weight) { return weight > 0; })) return -1;
    std::size_t index = 0;
    while (!(weights[index] > randomBelow(100))) index = (index + 1) % weights.size();
    return static_cast<int>(index);
}

std::vector<int> ArrayTool::getNumToMoreNum(int total, int count) {
    std::vector<int> parts;
    int remainder = total;
    for (int made = 1; made < count; ++made) {
        // Each of the `count - 1` draws stays below an equal share of the total, so a positive
        // total is not overshot. For 10 in 3 parts, draws of 4 and 1, both below 5, leave 5 as the
        // last part.
        parts.push_back(randomBelow(static_cast<double>(total) / (count - 1)));
        remainder = std::max(0, remainder - parts.back());
    }
    parts.push_back(remainder);
    // Shuffled so that the remainder has no fixed place.
    return setRandomArr(parts);
}

std::vector<int> ArrayTool::splitNum(std::int64_t amount) {
    constexpr int kLargestUnit = 10'000'000;
    std::vector<int> taken;
    for (int unit = kLargestUnit; unit > 0; unit /= 10) {
        for (const int denomination : {5 * unit, 2 * unit, unit}) {
            // Takes the largest denomition that fits as often as it fits: 380 becomes 200, 100,
            // 50, 20, 10. Amounts above the top denomination of 50,000,000 repeat it; zero or less
            // gives an empty list.
            for (; amount >= denomination; amount -= denomination) taken.push_back(denomination);
        }
    }
    return taken;
}

}  // namespace framework
