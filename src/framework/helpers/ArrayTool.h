#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"

namespace runtime {
class Value;
}

namespace framework {

/// One entry of a packed cell. Its pieces keep their exact text; one that the entry lacks is empty.
struct PackedItem {
    std::string id;
    std::string value;
    std::string type;
    std::string rate;

    int intId() const { return runtime::toInt(runtime::toNumber(id)); }
    double realValue() const { return runtime::toNumber(value); }

    bool operator==(const PackedItem&) const = default;
};

/// The parsers of the workbook's packed cells, and the game's list chores. A "list of records" holds them by value or
/// by pointer, and its elements may be numbers or pieces of text wherever they are compared with a number.
class ArrayTool {
public:
    using Pieces = std::vector<std::string>;

    /// "11-5*12-3": a map from 11 to "5" and from 12 to "3".
    static std::map<int, std::string> getNewArray(std::string_view text);
    /// "id-value-type-rate*id-value..."
    static std::vector<PackedItem> getNewArrayObject(std::string_view text);
    /// "id*value+id*value..."
    static std::vector<PackedItem> getNewArrayJC(std::string_view text);
    /// "a:b,c:d"
    static std::vector<Pieces> getStringToArray1(std::string_view text);
    /// "a-b,c-d"
    static std::vector<Pieces> getStringToArray2(std::string_view text);
    /// "3-7": one of 3, 4, 5 and 6.
    static int getStringToArrayToRandomInt(std::string_view text);

    template <class T>
    static bool hasID(const std::vector<T>& list, int value) {
        return std::any_of(list.begin(), list.end(), [&](const T& item) { return number(item) == value; });
    }
    template <class T>
    static bool isHasArrayID(const std::vector<T>& list, int value) {
        return hasID(list, value);
    }
    /// Despite its name: true when the value is absent.
    template <class T>
    static bool isSame(const std::vector<T>& list, int value) {
        return !hasID(list, value);
    }
    template <class T, class Sought>
    static bool hasObject(const std::vector<T>& list, const Sought& value) {
        return std::any_of(list.begin(), list.end(), [&](const T& item) { return equal(item, value); });
    }
    /// True when the lists share an element.
    template <class A, class B>
    static bool isSameArray(const std::vector<A>& a, const std::vector<B>& b) {
        return std::any_of(a.begin(), a.end(), [&](const A& item) { return hasObject(b, item); });
    }
    template <class T>
    static bool isArray2HasID(const std::vector<std::vector<T>>& lists, int value) {
        return std::any_of(lists.begin(), lists.end(), [&](const auto& list) { return hasID(toInts(list), value); });
    }
    /// True when range[0] <= value <= range[1].
    template <class T>
    static bool isMaxMin(const std::vector<T>& range, double value) {
        return range.size() >= 2 && number(range[0]) <= value && value <= number(range[1]);
    }
    /// The first record with that id, or null.
    template <class T>
    static const T* getObj(const std::vector<T>& records, int id) {
        const auto found = findId(records, id);
        return found == records.end() ? nullptr : &*found;
    }
    /// How many values of a list or map are set and not false-like.
    static int getObjNum(const runtime::Value& container);
    /// The sum of the elements, each cut to an integer first.
    template <class T>
    static std::int64_t getArrayAllAddValue(const std::vector<T>& list) {
        double sum = 0;
        for (const T& item : list) sum += static_cast<double>(runtime::toInt64(number(item)));
        return runtime::toInt64(sum);
    }
    /// Each element read as an integer; a piece that is empty or no number is 0.
    template <class T>
    static std::vector<int> toInts(const std::vector<T>& list) {
        std::vector<int> integers;
        integers.reserve(list.size());
        for (const T& item : list) integers.push_back(runtime::toInt(number(item)));
        return integers;
    }

    /// The distinct values, in the order they first occur.
    static std::vector<int> getABCD(const std::vector<int>& list);
    /// The values that occur exactly once.
    static std::vector<int> delSameCardAAA(const std::vector<int>& list);
    /// True when a value repeats. It takes elements off the front until it has taken one that does.
    static bool isSameArrayAAB(std::vector<int>& list);
    /// The elements of `b`, as integers, that are not in `a`.
    template <class A, class B>
    static std::vector<int> removeSomeArray(const std::vector<A>& a, const std::vector<B>& b) {
        auto rest = toInts(b);
        return removeArrayID(rest, a);
    }
    template <class A, class B>
    static std::vector<A>& removeArrayID(std::vector<A>& a, std::vector<B> b) {
        std::erase_if(a, [&](const A& item) { return hasObject(b, item); });
        return a;
    }
    /// Removes the first element equal to the value, if any.
    template <class T, class Sought>
    static void removeKey(std::vector<T>& list, const Sought& value) {
        const auto found = std::find_if(list.begin(), list.end(), [&](const T& item) { return equal(item, value); });
        if (found != list.end()) list.erase(found);
    }
    /// Removes the first record with that id, if any.
    template <class T>
    static void removeArrayObjectID(std::vector<T>& records, int id) {
        const auto found = findId(records, id);
        if (found != records.end()) records.erase(found);
    }

    template <class T>
    static std::vector<T> getCopy(const std::vector<T>& list) {
        return list;
    }
    /// Largest first, by a member (`&Gift::value1`), a getter or a function of the element; equal keys keep their
    /// order.
    template <class T, class Property>
    static void sortOnMax(std::vector<T>& records, Property property) {
        sortOnMinToMax(records, [&](const T& record) { return -number(std::invoke(property, record)); });
    }
    template <class T, class Property>
    static void sortOnMinToMax(std::vector<T>& records, Property property) {
        const auto key = [&](const T& record) {
            const double real = number(std::invoke(property, record));
            return real == real ? real : 0;
        };
        std::stable_sort(records.begin(), records.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
    }

    /// The integers from `first` to `last`, both included.
    static std::vector<int> getNumArray(int first = 0, int last = 10);
    /// The integers from `first` up to but not including `end`, shuffled unless `shuffle` is 0.
    static std::vector<int> getIntToInt(int first, int end, int shuffle = 1);
    static std::vector<int> getRandomArr(int n) { return getIntToInt(0, n); }
    /// The swap shuffle, in place: each index in turn changes places with a random index of the whole list.
    template <class T>
    static std::vector<T>& setRandomArr(std::vector<T>& list) {
        for (T& item : list) std::swap(item, list[randomIndex(list.size())]);
        return list;
    }
    template <class T>
    static std::optional<T> getRandomID(const std::vector<T>& list) {
        const std::size_t index = randomIndex(list.size());
        return list.empty() ? std::nullopt : std::optional<T>(list[index]);
    }
    static std::vector<int> getRandomRate100(int n) { return getRandomArrayNum(n, 100); }
    static std::vector<int> getRandomArrayNum(int n = 10, int bound = 10);
    /// `n` random integers below `bound`, each twice in a row.
    static std::vector<int> getTwoNum(int n = 10, int bound = 10);
    /// The same, shuffled.
    static std::vector<int> getRandomNum(int n = 10, int bound = 10);
    /// Tries the percentages in turn, round and round, until one succeeds; its index, or -1 when none ever could.
    static int getRandomRate(const std::vector<double>& weights);
    /// `count` random integers that sum to `total`.
    static std::vector<int> getNumToMoreNum(int total, int count);
    /// The amount as a sum of 1-2-5 denominations, largest first.
    static std::vector<int> splitNum(std::int64_t amount);

private:
    template <class T>
    static constexpr bool kIsNumber = std::is_arithmetic_v<T> || std::is_enum_v<T>;

    static std::size_t randomIndex(std::size_t size) {
        return static_cast<std::size_t>(runtime::randomBelow(static_cast<double>(size)));
    }
    template <class T>
    static double number(const T& item) {
        if constexpr (kIsNumber<T>) {
            return static_cast<double>(item);
        } else {
            return runtime::toNumber(item);
        }
    }
    template <class A, class B>
    static bool equal(const A& a, const B& b) {
        if constexpr (kIsNumber<A> || kIsNumber<B>) {
            return number(a) == number(b);
        } else {
            return a == b;
        }
    }
    template <class T>
    static auto findId(const std::vector<T>& records, int id) {
        return std::find_if(records.begin(), records.end(), [&](const T& record) {
            if constexpr (requires { record->id; }) {
                return record && number(record->id) == id;
            } else {
                return number(record.id) == id;
            }
        });
    }
};

}  // namespace framework
