#pragma once

#include "life/records/ParameterSheet.h"

namespace life {

/// A life event: when it can happen, what its dialog says, and what the player's choice brings.
class EventParameter : public ParameterSheet {
public:
    explicit EventParameter(int row = 0) : ParameterSheet(Sheet::Events, row) {}
    static std::shared_ptr<EventParameter> getData(int row) { return std::make_shared<EventParameter>(row); }

    /// The form of its dialog: see EventForm.
    int getType5() const { return getSheetInt(EventCol::Form); }
    /// See EventAdvert.
    int getType23() const { return getSheetInt(EventCol::Advert); }
    /// The role whose married life it belongs to.
    int getType26() const { return getSheetInt(EventCol::MarriedRole); }
    /// See EventSound.
    int getSoundType() const;
    /// It ends the life.
    bool isOverType() const;
    DataList getSXIDListArray10() const { return getDataA(EventCol::Awards); }
    /// What answering NO takes.
    DataList getUseList18() const { return getDataA(EventCol::RefusalCosts); }

    // Readiness (EventReadiness.cpp). `trigger` is the activity or message that has just run.

    /// The full test: not run yet this month, the timing, the conditions, and not too soon after its last time.
    bool isTJReady(int trigger = 0) const;
    /// The timing alone.
    bool isReady(int trigger = 0) const;
    /// The timing of a month or trigger event.
    bool isType3(int trigger) const;
    /// The conditions alone.
    bool isTJSX() const;
    bool isBuyHome() const { return isTJReady(); }
    /// A proposal's conditions, which rise with every divorce.
    DataList getMaryTJ() const;
    bool isMonth() const;
    /// The chance of meeting a man.
    int getRate100() const;
    /// The run counter.
    int getEventNum() const;

    // The outcome (EventOutcome.cpp).

    /// Applies the event; see EventChoice.
    void addUserSX(int choice = EventChoice::Right);
    /// What accepting and refusing do to the cast.
    void onOKEvent() const;
    void onNOEvent() const;
    /// The advert on offer was watched, or declined.
    void onADLookFinish();
    void addNoAdAward();
    /// Applies the awards that were held for the offer.
    void addAward();
    void addRiJi() const;

    // Texts and options (EventTexts.cpp).

    /// The dialog's title and body.
    std::string getYesNoWinInfo1() const;
    const std::string& getYesNoWinInfo2() const { return getSheetString(EventCol::Body); }
    const std::string& getYesNoInfo() const { return getYesNoWinInfo2(); }
    const std::string& getInfo4() const { return getSheetString(EventCol::Month); }
    /// The options' lines. It fixes the order that the positions below refer to.
    std::string getABString();
    bool isSelectOK(int position) const { return isRightOption(EventCol::Options, titleABArray, position); }
    /// What a child's option costs, and what accepting any other event does.
    Money getType5Gold(int position) const;
    Money getUseGold() const { return getKeyedValue(EventCol::Costs, Attr::Money); }

    /// The diary texts: of a child's event; of the choice with its awards; of the body with the choice.
    std::string getRiJiString() const;
    std::string getRiJiAndAwardString() const;
    std::string getInfoString() const;

    /// The pages of the debug event browser.
    std::string getBInfo1() const;
    std::string getBInfo2() const;
    std::string getBInfo3() const;
    std::string getBInfo4() const;
    std::string getAllInfo() const { return getBInfo1() + getBInfo2() + getBInfo3(); }

    /// The column of the diary text.
    int riJiType = EventCol::Diary;
    /// The last choice.
    int isRight = EventChoice::Right;
    std::string awardListString;
    /// The cast member that it concerns. The caller sets it before the test.
    std::shared_ptr<FriendParameter> myFriendParameter;
    /// The awards held for an advert offer.
    DataList awardListArr;
    /// The options in the order shown.
    std::vector<std::string> titleABArray;

private:
    bool isUsedUp() const;
    /// A scene that can come again, and came in the last five years.
    bool isTooSoonAgain() const;
    bool isTypeReady(int trigger) const;
    bool isChildReady() const;
    bool isMarriageInCrisis() const;
    bool isInAgeRange() const { return isAgeReady(getRange(EventCol::Ages)); }
    bool isExactDate() const { return isAgeReadySame(getRange(EventCol::Ages)); }
    bool passesDraw() const { return isRate100(getSheetInt(EventCol::Chance)); }
    bool isAboutPlayer() const { return getSheetInt(EventCol::Outcome) == EventOutcome::OnPlayer; }

    bool offersAdvert() const;
    void divorce() const;
    /// Each gives what it applied, or what it holds back for an advert offer.
    DataList applyAwards() const;
    DataList applyChildAwards() const;
    void showResult(const std::string& result) const;

    Money getOptionCost(int option) const;
};

}  // namespace life
