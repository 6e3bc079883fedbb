/*
 * Supplies the tests from which the sheet checks are built. Each looks at a column of its row and
 * records a fault with that column instead of stopping the run. The tests for ids, lists and
 * variants let an empty column pass, so a column that must be filled has to be named in need() as
 * well. Ids are followed into their sheets through a Target, and items of a list are first tested
 * for form and then by the meaning of their marker.
 */
#include "tools/workbook/check/CheckedRow.h"

#include <cmath>

#include "framework/data/XLSData.h"
#include "life/managers/GameAssetsManage.h"
#include "tools/workbook/check/Targets.h"

namespace workbook {
namespace {

using namespace life;
using runtime::toText;

/// The places of an item's fields.
enum Field : std::size_t { IdField, ValueField, MarkerField, RateField, StepField, AgeField, FieldCount };

template <class Values, class Value>
bool holds(const Values& values, const Value& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The empty marker stands for a plain amount. Conditions and costs share one set, with F added for
// costs, while both kinds of awards have a set of their own.
std::vector<std::string_view> markersOf(ListUse use) {
    if (use == ListUse::Awards || use == ListUse::ActivityAwards) {
        return {"", DataA::F, DataA::S, DataA::C, DataA::SX, DataA::HD, DataA::ROLE, DataA::ROLE_M};
    }
    std::vector<std::string_view> markers{"",         DataA::C,    DataA::SX,  DataA::HD, DataA::MAX,
                                          DataA::MIX, DataA::SAME, DataA::LOG, DataA::EXP};
    // A negative cost is a gain, whereas a negative condition is always met.
    if (use == ListUse::Costs) markers.push_back(DataA::F);
    return markers;
}

bool isWellFormed(const DataA& item) {
    const auto& fields = item.arr;
    // An item has from two to six fields, so "12-5" is the shortest form. The test comes first
    // because the lines below index into the fields.
    if (fields.size() <= ValueField || fields.size() > FieldCount) return false;
    // Starts behind the marker, which is no number and is looked up later in item().
    for (std::size_t index = RateField; index < fields.size(); ++index) {
        if (!isWholeNumber(fields[index])) return false;
    }
    return isWholeNumber(fields[IdField]) && !fields[ValueField].empty();
}

}  // namespace

bool isFilled(int sheet, int row) {
    const auto& rows = GameAssetsManage::instance().myXLSData->getSheets(sheet).values();
    // Row 0 and ids past the end are refused before the row is read, so an id of 0 in a list never
    // finds its target.
    if (row < 1 || row >= std::ssize(rows) || rows[row].empty()) return false;
    // The first cell does not count: a row with nothing but that is still empty. Skipping it is
    // possible because an empty row was turned away above.
    return std::any_of(rows[row].begin() + 1, rows[row].end(), [](const auto& cell) { return !cell.empty(); });
}

bool isWholeNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool Target::isMetBy(int row) const {
    // Without kinds a filled row is enough. The kind is read only once the row is known to be
    // there.
    return isFilled(sheet, row) && (kinds.empty() || holds(kinds, ParameterSheet(sheet, row).getSheetInt(kindColumn)));
}

void CheckedRow::expect(bool holds, int col, std::string what) const {
    if (!holds) fault(col, std::move(what));
}

void CheckedRow::need(std::initializer_list<int> columns) const {
    for (const int col : columns) expect(isSheet(col), col, "must be filled");
}

void CheckedRow::numbers(std::initializer_list<int> columns) const {
    for (const int col : columns) expect(!std::isnan(sheet(col).number()), col, "must be a number");
}

void CheckedRow::oneOf(int col, const std::vector<int>& values) const {
    const std::string& text = getSheetString(col);
    expect(text.empty() || (isWholeNumber(text) && holds(values, getSheetInt(col))), col, text + " means nothing here");
}

void CheckedRow::needWithin(int col, int low, int high) const {
    // Unlike the tests for ids, this one fails on an empty column. Both limits are allowed values.
    expect(isSheet(col) && Range{low, high}.contains(sheet(col).number()), col,
           "must be from " + toText(low) + " to " + toText(high));
}

void CheckedRow::pair(int col) const {
    Pieces pieces(getSheetString(col), '-');
    // The pieces are taken from left to right and none may be left: "3-9" passes, while "3-9-12"
    // has one over and "3-x" fails on its second piece.
    const bool isPair = isWholeNumber(pieces.next()) && isWholeNumber(pieces.next()) && pieces.done();
    expect(isSheetNull(col) || isPair, col, "must be two whole numbers joined by -");
}

void CheckedRow::range(int col) const {
    // A fault added by pair() shows as a larger count. The ends are then not compared, so a
    // malformed range gets one message and not two.
    const std::size_t before = faults_.size();
    pair(col);
    if (faults_.size() == before) expect(getRange(col).low <= getRange(col).high, col, "the range runs backwards");
}

void CheckedRow::variants(int col, int least) const {
    if (isSheetNull(col)) return;
    const auto texts = getVariants(col);
    expect(std::ssize(texts) >= least, col, "needs " + toText(least) + " variants");
    expect(!holds(texts, ""), col, "has an empty variant");
}

void CheckedRow::refers(int col, int row, const Target& target) const {
    expect(target.isMetBy(row), col, toText(row) + " is not " + target.noun);
}

void CheckedRow::idOf(int col, const Target& target) const {
    if (isSheetNull(col)) return;
    if (!isWholeNumber(getSheetString(col))) return fault(col, "must be one id");
    // A single id of 0 counts as no reference and passes. idsOf() has no such exception.
    if (getSheetInt(col) != 0) refers(col, getSheetInt(col), target);
}

void CheckedRow::idsOf(int col, char separator, const Target& target) const {
    if (isSheetNull(col)) return;
    for (Pieces pieces(getSheetString(col), separator); !pieces.done();) {
        const std::string_view piece = pieces.next();
        // Ends at the first malformed piece, but the ids before it have already been checked.
        if (!isWholeNumber(piece)) return fault(col, std::string("must be ids joined by ") + separator);
        refers(col, runtime::toInt(runtime::toNumber(piece)), target);
    }
}

void CheckedRow::list(int col, ListUse use) const {
    if (isSheetNull(col)) return;
    for (const DataA& each : getDataA(col)) item(col, each, use);
}

void CheckedRow::item(int col, const DataA& item, ListUse use) const {
    // The form must be right before the tests below, which read the fields by place and take the
    // id as a row number.
    if (!isWellFormed(item)) return fault(col, "an item is not of the form id-value-marker-rate");
    // In this form the marker stands in the place of the value, and the place of the marker holds
    // a second attribute's id. It has to be handled before the test for an amount, which it would
    // fail.
    if (use == ListUse::ActivityAwards && item.arr[ValueField] == DataA::S) {
        refers(col, item.id, Any::Attribute);
        return refers(col, runtime::toInt(runtime::toNumber(item.type)), Any::Attribute);
    }
    if (std::isnan(item.value)) return fault(col, item.arr[ValueField] + " is not an amount");
    if (!holds(markersOf(use), item.type)) return fault(col, "the marker " + item.type + " means nothing here");

    // The marker decides which sheet the id belongs to: an activity for LOG, a place of work for
    // EXP and an attribute for the others.
    refers(col, item.id,
           item.type == DataA::LOG   ? Any::Activity
           : item.type == DataA::EXP ? Any::Work
                                     : Any::Attribute);
    // For these two markers the rate is not a number to reckon with but an id, of an attribute for
    // C and of a role for ROLE.
    if (item.type == DataA::C) refers(col, item.rate, Any::Attribute);
    if (item.type == DataA::ROLE) refers(col, item.rate, Any::Role);

    // The value of the job attribute is itself an id: a job of the cast with the two role markers,
    // and a work activity with SAME. There a 0 is let through without a lookup.
    if (item.id == Attr::Job) {
        const int job = runtime::toInt(item.value);
        if (item.type == DataA::ROLE || item.type == DataA::ROLE_M) refers(col, job, Any::CastJob);
        if (item.type == DataA::SAME && job != 0) refers(col, job, Any::Work);
    }
    // Works like the job above: with SAME the value names a friend, and 0 names nobody.
    if (item.id == Attr::HusbandRole && item.type == DataA::SAME && item.value != 0) {
        refers(col, runtime::toInt(item.value), Any::Friend);
    }
}

void CheckedRow::symbol(int col, const std::string& name) const {
    expect(symbols_.has(name), col, "the libraries have no " + name);
}

void CheckedRow::frame(int col, const std::string& clip, int number) const {
    // The checks of activities, menu rows and roles pass the row's id as the number, so row 7
    // needs a picture on frame 7 of its clip.
    expect(symbols_.hasFrame(clip, number), col, clip + " has no picture on frame " + toText(number));
}

}  // namespace workbook
