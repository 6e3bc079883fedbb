#pragma once

#include "life/records/ParameterCore1.h"

namespace life {

/// A line that a child, or a husband, says in its window; chosen by age and conditions.
class ChildChatParameter : public ParameterCore1 {
public:
    static constexpr int sheetsID_12 = Sheet::ChildTalk;
    static constexpr int sheetsID_13 = Sheet::HusbandTalk;

    /// Chooses the sheet that talk records read from now on. A window does so before it asks for a line.
    static void setSheetsID(int sheetIndex);

    explicit ChildChatParameter(int row = 0);
    static std::shared_ptr<ChildChatParameter> getData(int row) { return std::make_shared<ChildChatParameter>(row); }

    /// The first line that fits the person's age and whose conditions the person meets; empty when none does.
    static std::string getAgeString(FriendParameter& person);
    static std::string getMaryString(FriendParameter& person) { return getAgeString(person); }
    /// The same, except that a child who is much loved and little taught has a line of its own.
    static std::string getMsgString(FriendParameter& child);
    static std::string getMsgIDString(int row) { return ChildChatParameter(row).getInfo4(); }

    const std::string& getInfo4() const { return getSheetString(TalkCol::Line); }
    bool isBoy() const { return getType() == RoleSex::Male; }

private:
    bool fits(FriendParameter& person) const;
};

}  // namespace life
