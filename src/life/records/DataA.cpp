/*
 * Turns the packed text of a cell into items, and items into the texts that show them.
 * getNewArrayObject splits a cell at "*", parseItem splits each item at "-" and then runs init,
 * which folds the marker into the value so that later code reads a finished number. For display,
 * getSXTJNameString drops items with nothing to show, getAddDataASXString tests the item on a
 * person to pick its colour, and getSXName words it by its marker.
 */
#include "life/records/DataA.h"

#include <cmath>

#include "framework/data/FieldTable.h"
#include "framework/helpers/TxtColor.h"
#include "life/managers/RoleManage.h"
#include "life/records/Pieces.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"

namespace life {
namespace {

using framework::TxtColor;
using runtime::toText;

/// The `rate` of an "sx" item that makes it grow with age.
constexpr int kGrowsWithAge = 3;
constexpr int kShownAsActivity = 1;

// The dash separates fields, so a loss is written with a marker instead of a minus sign: "5-100-f"
// becomes id 5 with value -100.
DataA parseItem(std::string_view text) {
    DataA item;
    for (Pieces pieces(text, '-'); !pieces.done();) item.arr.emplace_back(pieces.next());

    Pieces fields(text, '-');
    item.id = fields.nextInt();
    // Without a second field the value stays not-a-number, so isBlank holds and the item is
    // neither met nor applied.
    if (!fields.done()) item.value = runtime::toNumber(fields.next());
    item.type = fields.next();
    item.rate = fields.nextInt();
    item.value5 = fields.nextInt();
    item.value6 = fields.nextInt();
    item.init();
    return item;
}

}  // namespace

DataList DataA::getNewArrayObject(std::string_view text) {
    DataList list;
    for (Pieces items(text, '*'); !items.done();) list.push_back(parseItem(items.next()));
    return list;
}

DataA DataA::getID_Value(int id, double value) { return {.id = id, .value = value}; }

void DataA::setDataArray2(DataList& list, double factor) {
    for (DataA& item : list) item.value *= factor;
}

// A second run on the same item would turn a loss back into a gain and multiply a "c" item again.
void DataA::init() {
    if (type == F) {
        value = -value;
    } else if (type == C) {
        value = gameData().getSXValue(rate) * value;
    } else if (type == LOG) {
        logValue = runtime::toInt(value);
    } else if (type == SX) {
        // With value 100, value5 10 and 3 years of growth this gives 130.
        value = wholeValue() + Money{getSXValueID()} * value5;
    }
}

int DataA::getSXValueID() const { return rate == kGrowsWithAge ? roleManage().getAgeInt(value6) : 0; }

Money DataA::wholeValue() const { return runtime::toInt64(value); }

// A tenth of 7 is to read 0.7, not 0.7000000000000001.
std::string DataA::getValueText() const {
    constexpr double kShownPrecision = 1e6;
    return toText(value == std::trunc(value) ? value : std::round(value * kShownPrecision) / kShownPrecision);
}

// A loss brings its own minus sign from the number, and 0 gets no sign.
std::string DataA::getValue() const { return (value > 0 ? "+" : "") + getValueText(); }

std::string DataA::getValue2(const SXParameter& attribute) const {
    if (attribute.getType12() == kShownAsActivity) return WrokParameter(runtime::toInt(value)).getName1();
    // A money text has no form for a loss.
    return value < 0 ? getValueText() : ParameterSheet::getNumToWString(value);
}

std::string DataA::getSXName() const {
    const SXParameter attribute(id);
    const std::string& name = attribute.getName1();
    if (attribute.getType() == AttrKind::YesNo) {
        if (type == MIX) return name + ":否";
        return value == 1 ? name + ":是" : "";
    }
    if (type == MIX) return name + ":小与" + getValueText();
    if (type == LOG) {
        // Here id names an activity, not an attribute, so the text shows its runs so far against
        // the runs needed.
        const int runs = countOf(gameData().logMonthParameter.wrokIDList, id);
        return WrokParameter(id).getName1() + ":" + toText(runs) + "/" + toText(logValue);
    }
    if (type == EXP) {
        return "该行业工作经验:" + toText(countOf(gameData().wrokTypeListArrayID, id)) + "/" + getValueText();
    }
    return name + ":" + getValue2(attribute);
}

std::string DataA::getAddDataASXString(const DataA& item, std::string_view verb) {
    return getAddDataASXString(item, verb, gameData());
}

std::string DataA::getAddDataASXString(const DataA& item, std::string_view verb, FriendParameter& person) {
    const std::string text = std::string(verb) + item.getSXName();
    // The item is tested as a list of its own, with nothing taken and no error window.
    return person.isSXListArray({item}, false, false) ? TxtColor::getHZ(text) : TxtColor::getR(text);
}

std::string DataA::getSXTJNameString(std::string_view verb) const { return getSXTJNameString(verb, gameData()); }

std::string DataA::getSXTJNameString(std::string_view verb, FriendParameter& person) const {
    if (isBlank() || value == 0 || !SXParameter(id).isShowTJ()) return "";
    return getAddDataASXString(*this, verb, person) + "\r";
}

void DataA::savedFields(framework::FieldTable& field) {
    field("id", id);
    // This value already has the marker worked in, so init must not run again on a restored item.
    field("value", value);
    field("type", type);
    field("rate", rate);
    field("value5", value5);
    field("value6", value6);
    field("logValue", logValue);
    field("arr", arr);
}

}  // namespace life
