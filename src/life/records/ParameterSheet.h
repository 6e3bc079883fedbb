#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/GameDataCore.h"
#include "life/records/Attr.h"
#include "life/records/Columns.h"
#include "life/records/DataA.h"
#include "life/records/Fwd.h"
#include "life/records/Range.h"
#include "life/records/Rows.h"
#include "life/records/Sheets.h"
#include "life/records/Types.h"
#include "runtime/workbook/Sheet.h"

namespace life {

/// A row of the workbook: `id` is the row, and every getter reads its cell afresh.
///
/// `X::getData(row)` makes a record that windows, managers and the life can hold on to. `X(row)` on the stack is for
/// reading cells only, and costs next to nothing.
class ParameterSheet : public framework::GameDataCore, public std::enable_shared_from_this<ParameterSheet> {
public:
    explicit ParameterSheet(int sheetIndex = 0, int row = 0) : sheetsID(sheetIndex) { id = row; }

    void savedFields(framework::FieldTable& field) override;

    /// The header row, and anything outside the sheet, reads as empty.
    const runtime::Cell& sheet(int col) const;
    /// Counts the header too: records are the rows from 1 to getRows() - 1.
    int getRows() const;
    /// The row is one of the sheet's records.
    bool exists() const { return id > 0 && id < getRows(); }
    bool isSheet(int col) const { return !sheet(col).empty(); }
    bool isSheetNull(int col) const { return !isSheet(col); }
    const std::string& getSheetString(int col) const { return sheet(col).text(); }
    /// The length of the cell's text, in characters.
    int getSheetLength(int col) const;
    int getSheetInt(int col) const { return static_cast<int>(getSheetMoney(col)); }
    Money getSheetMoney(int col) const { return runtime::toInt64(sheet(col).number()); }
    /// 0 for a text that is no number.
    double getSheetNumber(int col) const;
    Range getRange(int col) const { return Range::parse(getSheetString(col)); }
    /// The ids of a list cell. Pieces that name no row are dropped.
    IdList getIds(int col, char separator) const { return parseIds(getSheetString(col), separator); }
    /// The texts between the cell's "***" marks; always at least one.
    std::vector<std::string> getVariants(int col) const;
    /// Empty when the cell has no variant of that index.
    std::string getVariant(int col, int index) const;
    DataList getDataA(int col) const { return DataA::getNewArrayObject(getSheetString(col)); }
    /// The value under `key` in a cell of the form "key-value*key-value"; 0 when there is none.
    Money getKeyedValue(int col, int key) const;

    int getType() const { return getSheetInt(Col::Type); }
    bool isTypeArray(std::initializer_list<int> types) const;
    const std::string& getName1() const { return getSheetString(Col::Name); }
    const std::string& getName2() const { return getName1(); }
    /// The record's text in a list.
    virtual std::string getItemInfo() { return getName1(); }

    /// The age is within the row's age column. A cell that is not exactly "low-high" sets no limit.
    bool isAgeInt(int age = 1) const;
    /// The same for the player's age, with a toast when it is outside.
    bool isAge(bool show = true) const;

    static bool isAgeReady(Range ages);
    /// It is month `date.high` of the player's age `date.low`.
    static bool isAgeReadySame(Range date);
    /// The player meets the list. Nothing is taken or shown.
    static bool isSXListArrayF(const DataList& list);
    /// A chance in percent.
    static bool isRate100(int percent);
    /// Despite its name: the smaller of the two.
    static int getValueMax(int a, int b) { return std::min(a, b); }

    /// A money text in 亿 and 万, and the same in red.
    static std::string getNumToWString(double value);
    static std::string getTxtColorR(double value);
    static std::string getUseTLString(int stamina);
    /// These are black where the player meets the amount or item, and red where she does not.
    static std::string getAddSXString(int attribute, double amount, std::string_view verb = DataA::kDefaultVerb);
    static std::string getAddDataASXString(const DataA& item, std::string_view verb = DataA::kDefaultVerb);
    /// One line for each item.
    static std::string getTJSXString(const DataList& list, std::string_view verb = DataA::kDefaultVerb);
    /// The same, judged on the person whom an action is tested on or given to.
    static std::string getAddSXString(int attribute, double amount, std::string_view verb, FriendParameter& person);
    static std::string getTJSXString(const DataList& list, std::string_view verb, FriendParameter& person);

    int sheetsID = 0;
    /// Tells saved copies of one row apart within a life.
    int keyID = 0;
    /// An owned item: see OwnedState. An achievement: 1 when it is carried over from an earlier life.
    int state = 0;
    int eventState = 0;
    /// The variant that a message drew.
    int ranID = 0;
    /// 1 on an activity in the player's owned list.
    int isBag = 0;

protected:
    /// The option shown at this position is the right answer, which is the cell's first variant.
    bool isRightOption(int col, const std::vector<std::string>& shown, int position) const {
        return position >= 0 && position < std::ssize(shown) && shown[position] == getVariant(col, 0);
    }
    /// The cell's variants, at least two, in a random order.
    std::vector<std::string> getShuffledOptions(int col) const;
    static IdList parseIds(std::string_view text, char separator);
};

/// The pointer that holds a record, which must have come from getData().
template <class Record>
std::shared_ptr<Record> share(Record& record) {
    return std::static_pointer_cast<Record>(record.shared_from_this());
}

}  // namespace life
