/*
 * Picks the line that a person says by trying the talk rows in order, so an earlier row wins over
 * a later one. The sheet index is shared by all talk records and read when one is built, so
 * setSheetsID has to come before the lookup.
 */
#include "life/records/ChildChatParameter.h"

#include "life/records/FriendParameter.h"
#include "runtime/core/RunScope.h"

namespace life {
namespace {

constexpr int kDotingRelation = 100;
constexpr int kIntelligencePerYear = 10;

struct TalkSheet {
    static TalkSheet& instance() { return runtime::runLong<TalkSheet>(); }

    int sheetsID = Sheet::ChildTalk;
};

}  // namespace

void ChildChatParameter::setSheetsID(int sheetIndex) { TalkSheet::instance().sheetsID = sheetIndex; }

ChildChatParameter::ChildChatParameter(int row) : ParameterCore1(TalkSheet::instance().sheetsID, row) {}

std::string ChildChatParameter::getAgeString(FriendParameter& person) {
    for (int row = TalkRow::First; row <= TalkRow::Last; ++row) {
        if (const ChildChatParameter line(row); line.fits(person)) return line.getInfo4();
    }
    return "";
}

std::string ChildChatParameter::getMsgString(FriendParameter& child) {
    // At age 8 this needs a relationship of 100 or more and an intelligence below 8 * 10 = 80. The
    // spoilt line is then read by its row, without the test in fits.
    const bool spoilt = child.getSXValue(Attr::OwnRelation) >= kDotingRelation &&
                        child.getSXValue(Attr::Intelligence) < child.getSXValue(Attr::Age) * kIntelligencePerYear;
    return spoilt ? getMsgIDString(TalkRow::Spoilt) : getAgeString(child);
}

// A row without conditions fits anyone of the right age.
bool ChildChatParameter::fits(FriendParameter& person) const {
    if (getSheetInt(TalkCol::Used) == 0 || !isAgeInt(runtime::toInt(person.getSXValue(Attr::Age)))) return false;
    return isSheetNull(TalkCol::Conditions) || person.isSXListArray(getDataA(TalkCol::Conditions), false, false);
}

}  // namespace life
