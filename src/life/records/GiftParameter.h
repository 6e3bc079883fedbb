#pragma once

#include "life/records/ParameterCore1.h"

namespace life {

/// A gift that a friend gives the player, with the count held in `value1`; or an item of the VIP shop.
class GiftParameter : public ParameterCore1 {
public:
    explicit GiftParameter(int row = 0) : ParameterCore1(Sheet::Gifts, row) {}
    static std::shared_ptr<GiftParameter> getData(int row) { return std::make_shared<GiftParameter>(row); }

    void savedFields(framework::FieldTable& field) override;

    Money getPriceInt() const { return getSheetMoney(GiftCol::Price); }
    Money getSellPrice() const;
    DataList getAwardArr() const { return getDataA(GiftCol::Awards); }
    /// What a trial costs.
    DataList getPriceArr() const { return getDataA(GiftCol::Costs); }
    /// The attribute that is set while the trial runs.
    int getSXID() const { return getSheetInt(GiftCol::TrialAttribute); }
    bool isInTrial() const;
    int getType7() const { return getSheetInt(GiftCol::Product); }
    /// The giver, if getAllGiftList() has stamped one.
    std::shared_ptr<FriendParameter> getFriendParameter() const;

    /// Changes the count, not below 0.
    void addValue(double amount);
    /// Uses or sells one. The man whose window is open takes it badly.
    void onGetAward();

    /// The row of a friend's gift list, and of the charity sale.
    std::string getInfo() const;
    std::string getStoreItemInfo() const;
    /// The note that it has been received.
    std::string getInfo2() const { return "收到新的礼物：" + getName1(); }
    /// The shop's confirmation, and its row.
    std::string getInfo3() const;
    std::string getInfo4() const;
    std::string getItemInfo() override { return getInfo4(); }
    /// The confirmation of using or selling it.
    std::string getSellTitleString() const { return isUsable() ? "使用" : "出售"; }
    std::string getSellString() const;

    /// The row read as if it were a role's, which no rule needs.
    const std::string& getStarSign() const { return getSheetString(RoleCol::StarSign); }
    int getAge() const;
    int getType8() const { return getSheetInt(RoleCol::Relation); }
    IdList getEventArray() const { return getIds(RoleCol::Events, '-'); }
    IdList getChatArray() const { return getIds(RoleCol::Chats, ','); }

    /// The giver's role and key.
    int roleID = 0;
    int roleKeyID = 0;

private:
    bool isUsable() const { return getType() == GiftKind::Usable; }
};

}  // namespace life
