/*
 * Reads the cells of one workbook row as numbers, ids, variants and keyed values, and adds checks
 * and texts that depend on the player. Cell reads go through sheet(), which finds the row by
 * `sheetsID` and `id` each time, so a record keeps no copy of its cells and the workbook must be
 * loaded before a row above 0 is read. Packed cells are cut by Pieces or at "***". The static
 * helpers use no row, and the texts that judge a person fall back to gameData() when none is
 * passed.
 */
#include "life/records/ParameterSheet.h"

#include <cmath>

#include "framework/data/FieldTable.h"
#include "framework/data/XLSData.h"
#include "framework/helpers/ArrayTool.h"
#include "framework/helpers/NumberTool.h"
#include "framework/helpers/StringTool.h"
#include "framework/helpers/TxtColor.h"
#include "life/managers/GameAssetsManage.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/windows/WindowLayer.h"
#include "runtime/core/Random.h"

namespace life {
namespace {

using framework::TxtColor;

// sheet() hands out a reference, so the empty cell has to outlive every call.
const runtime::Cell kEmptyCell;

const runtime::Sheet& sheetOf(int index) { return GameAssetsManage::instance().myXLSData->getSheets(index); }

}  // namespace

void ParameterSheet::savedFields(framework::FieldTable& field) {
    GameDataCore::savedFields(field);
    field("sheetsID", sheetsID);
    field("keyID", keyID);
    field("state", state);
    field("eventState", eventState);
    field("ranID", ranID);
    field("isBag", isBag);
}

const runtime::Cell& ParameterSheet::sheet(int col) const {
    return id > 0 ? sheetOf(sheetsID).getCell(id, col) : kEmptyCell;
}

int ParameterSheet::getRows() const { return sheetOf(sheetsID).rows(); }

int ParameterSheet::getSheetLength(int col) const {
    const std::string& text = getSheetString(col);
    // In UTF-8 each byte after a character's first has the form 10xxxxxx. Counting only the other
    // bytes counts characters, so the six bytes of "万元" give 2.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<int>(std::count_if(text.begin(), text.end(), startsCharacter));
}

double ParameterSheet::getSheetNumber(int col) const {
    const double number = sheet(col).number();
    // NaN must not get out: it would spread through sums and make comparisons false.
    return std::isnan(number) ? 0 : number;
}

IdList ParameterSheet::parseIds(std::string_view text, char separator) {
    IdList ids;
    for (Pieces pieces(text, separator); !pieces.done();) {
        // Text, blanks, zeros and negative numbers all fail this test, so "3,x,0,7" gives 3 and 7,
        // and an empty cell gives an empty list.
        if (const int row = pieces.nextInt(); row > 0) ids.push_back(row);
    }
    return ids;
}

std::vector<std::string> ParameterSheet::getVariants(int col) const {
    return framework::StringTool::split(getSheetString(col), "***");
}

std::string ParameterSheet::getVariant(int col, int index) const {
    const auto variants = getVariants(col);
    return index >= 0 && index < std::ssize(variants) ? variants[index] : "";
}

std::vector<std::string> ParameterSheet::getShuffledOptions(int col) const {
    auto options = getVariants(col);
    framework::ArrayTool::setRandomArr(options);
    // The blank is added after the shuffle, so a lone option keeps the first position.
    if (options.size() < 2) options.emplace_back();
    return options;
}

Money ParameterSheet::getKeyedValue(int col, int key) const {
    Money value = 0;
    for (Pieces entries(getSheetString(col), '*'); !entries.done();) {
        Pieces fields(entries.next(), '-');
        // Reading the key moves `fields` on to the value, so the order of the two reads matters.
        // The loop does not stop at a match, so the last one wins: key 1 in "1-5*2-7*1-9" gives 9.
        if (fields.nextInt() == key) value = runtime::toInt64(runtime::toNumber(fields.next()));
    }
    return value;
}

bool ParameterSheet::isTypeArray(std::initializer_list<int> types) const {
    return std::find(types.begin(), types.end(), getType()) != types.end();
}

bool ParameterSheet::isAgeInt(int age) const {
    const std::string& ages = getSheetString(Col::Ages);
    // "18-30" admits 18 and 30 themselves. "18", "18-20-30" and an empty cell lack the single
    // dash, so any age passes.
    return std::count(ages.begin(), ages.end(), '-') != 1 || Range::parse(ages).contains(age);
}

bool ParameterSheet::isAge(bool show) const {
    if (isAgeInt(gameData().year)) return true;
    if (show) windows().addInfo("超出年龄范围" + getSheetString(Col::Ages));
    return false;
}

bool ParameterSheet::isAgeReady(Range ages) { return ages.contains(gameData().year); }

bool ParameterSheet::isAgeReadySame(Range date) { return gameData().year == date.low && gameData().month == date.high; }

bool ParameterSheet::isSXListArrayF(const DataList& list) { return gameData().isSXListArray(list, false, false); }

bool ParameterSheet::isRate100(int percent) {
    // When the system setting is not 0, every roll succeeds whatever the percentage, and no random
    // number is drawn.
    return systemData().isRate100 != 0 || runtime::randomBelow(100) < percent;
}

std::string ParameterSheet::getNumToWString(double value) { return framework::NumberTool::getNumToWString(value); }

std::string ParameterSheet::getTxtColorR(double value) { return TxtColor::getR(getNumToWString(value)); }

std::string ParameterSheet::getUseTLString(int stamina) {
    return TxtColor::getR("消耗体力:" + runtime::toText(stamina));
}

std::string ParameterSheet::getAddSXString(int attribute, double amount, std::string_view verb) {
    // The player's life stands in as the person, so both forms share one comparison.
    return getAddSXString(attribute, amount, verb, gameData());
}

std::string ParameterSheet::getAddSXString(int attribute, double amount, std::string_view verb,
                                           FriendParameter& person) {
    const std::string text = std::string(verb) + SXParameter(attribute).getName1() + ":" +
                             DataA::getID_Value(attribute, amount).getValueText();
    // Having exactly the amount counts as meeting it.
    return person.getSXValue(attribute) >= amount ? TxtColor::getHZ(text) : TxtColor::getR(text);
}

std::string ParameterSheet::getAddDataASXString(const DataA& item, std::string_view verb) {
    return DataA::getAddDataASXString(item, verb);
}

std::string ParameterSheet::getTJSXString(const DataList& list, std::string_view verb) {
    return getTJSXString(list, verb, gameData());
}

std::string ParameterSheet::getTJSXString(const DataList& list, std::string_view verb, FriendParameter& person) {
    std::string text;
    for (const DataA& item : list) text += item.getSXTJNameString(verb, person);
    return text;
}

}  // namespace life
