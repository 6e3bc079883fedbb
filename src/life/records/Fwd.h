#pragma once

#include <cstdint>
#include <vector>

namespace life {

/// A whole amount of money. It is wide enough that no fortune wraps.
using Money = std::int64_t;
using IdList = std::vector<int>;

struct DataA;
/// A list of costs, conditions or awards.
using DataList = std::vector<DataA>;

template <class Item>
void append(std::vector<Item>& list, const std::vector<Item>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

class CJParameter;
class EventParameter;
class FriendParameter;
class GameParameter;
class GiftParameter;
class GoldParameter;
class GZParameter;
class ItemData;
class JobParameter;
class MenuParameter;
class MessageParameter;
class MonthParameter;
class ParameterSheet;
class SXParameter;
class TZData;
class WrokParameter;

}  // namespace life
