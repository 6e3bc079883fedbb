#pragma once

#include "life/records/ParameterCore1.h"

namespace life {

/// What a cast member says when the player chats during certain hours of the day.
class ChatParameter : public ParameterCore1 {
public:
    explicit ChatParameter(int row = 0) : ParameterCore1(Sheet::Chats, row) {}
    static std::shared_ptr<ChatParameter> getData(int row) { return std::make_shared<ChatParameter>(row); }

    /// The line of the month's first chat, and of the later ones.
    const std::string& getInfo4() const { return getSheetString(ChatCol::FirstLine); }
    const std::string& getInfo5() const { return getSheetString(ChatCol::LaterLine); }
    const std::string& getTimeString() const { return getInfo4(); }
    /// Hours count from 1 to 24.
    Range getTimeArray() const { return getRange(ChatCol::Hours); }
    bool isTime(int hour) const { return getTimeArray().contains(hour); }

    bool isBoy() const { return getType() == RoleSex::Male; }
    int getAge() const;
    int getType8() const { return getSheetInt(ChatCol::Relation); }
    SXParameter& getSX() const;
    bool isMary() const;

protected:
    using ParameterCore1::ParameterCore1;
};

/// A question that the player can ask a friend, with its answer. Both change once that friend is married.
class GirlChatParameter : public ChatParameter {
public:
    explicit GirlChatParameter(int row = 0) : ChatParameter(Sheet::Questions, row) {}
    static std::shared_ptr<GirlChatParameter> getData(int row) { return std::make_shared<GirlChatParameter>(row); }

    /// The least relationship at which it is offered. getType() is the friend's role.
    int getValue3() const { return getSheetInt(QuestionCol::LeastRelation); }
    /// The friend whose window is open is married.
    bool isMary() const;
    const std::string& getWenString() const { return isMary() ? getInfo6() : getInfo4(); }
    const std::string& getDaString() const { return isMary() ? getInfo7() : getInfo5(); }
    const std::string& getInfo6() const { return getSheetString(QuestionCol::MarriedQuestion); }
    const std::string& getInfo7() const { return getSheetString(QuestionCol::MarriedAnswer); }
};

}  // namespace life
