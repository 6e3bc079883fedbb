#pragma once

#include "life/records/ParameterSheet.h"

namespace life {

/// One amount in a pay-day entry of the diary.
struct PayLine {
    void savedFields(framework::FieldTable& field);

    int id = 0;
    double value = 0;
    std::string info;
};

/// A message that follows an activity or a moment of the month. Stamped with its date, it is an entry of the diary.
class MessageParameter : public ParameterSheet {
public:
    /// An entry for an event has no row of its own.
    explicit MessageParameter(int row = 0) : ParameterSheet(Sheet::Messages, row) {}
    static std::shared_ptr<MessageParameter> getData(int row) { return std::make_shared<MessageParameter>(row); }
    static std::vector<std::shared_ptr<MessageParameter>> getDataArrayList(const IdList& rows);
    static std::shared_ptr<MessageParameter> getRiJiData(const runtime::Value& saved);
    /// Writes the diary entry of an attribute's decay.
    static void addSXID(int row, int attribute);

    void savedFields(framework::FieldTable& field) override;

    bool isReady() const;
    /// The person of the current activity meets the message's conditions.
    bool isTJReady(bool show = true) const;
    /// The draw for the follow-up message.
    bool isEvent() const;
    int getFollowUpID() const { return getSheetInt(MessageCol::FollowUp); }
    /// It writes a diary line.
    bool isRiJi() const { return isSheet(MessageCol::Diary); }

    /// The text with all its variants, and the variants.
    const std::string& getInfo1() const { return getSheetString(MessageCol::Text); }
    std::vector<std::string> getArrayInfoID() const { return getVariants(MessageCol::Text); }
    DataList getAwardArr() const { return getDataA(MessageCol::Awards); }
    /// The skin of its box.
    int getUIID() const { return getSheetInt(MessageCol::Skin); }
    /// 1 when it asks a question.
    int getType3() const { return getSheetInt(MessageCol::Question); }
    int getType5() const { return getSheetInt(MessageCol::Family); }
    int getType7() const { return getSheetInt(MessageCol::Condition); }
    int getType9() const { return getSheetInt(MessageCol::Outcome); }
    SXParameter getSXParameter() const;
    EventParameter getEventParameter() const;

    /// Draws the text of the box. The husband's support is paid here, and a business is closed here.
    std::string getRandomInfoString();
    /// The answers' lines, shuffled. It fixes the order that isSelectOK() refers to.
    std::string getABString();
    bool isSelectOK(int position) const { return isRightOption(MessageCol::Options, titleABArray, position); }

    /// The diary text, and the same after its date.
    std::string getInfoString() const;
    std::string getTimeInfoString() const;
    std::string getAwardListString() const;

    int eventType = 0;
    /// The event that the entry is about, and the column of its text.
    int eventID = 0;
    int riJiType = 0;
    int type501 = 0;
    /// When set, the column that the diary shows.
    int type = 0;
    int value = 0;
    /// The date of the entry.
    int year = 0;
    int month = 0;
    int months = 0;
    int friendID = 0;
    /// The attribute that decayed.
    int sxID = 0;
    /// 1 once a date's message has been drawn.
    int ok = 0;
    /// When set, the whole diary text.
    std::string txtTitle;
    std::string awardListString;
    std::shared_ptr<FriendParameter> myFriend;
    std::vector<PayLine> awardList;
    /// The answers in the order shown.
    std::vector<std::string> titleABArray;

private:
    std::string getDiaryColumnText() const;
};

}  // namespace life
