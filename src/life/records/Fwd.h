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
