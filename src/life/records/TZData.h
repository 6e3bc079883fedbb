#pragma once

#include "life/records/WrokParameter.h"

namespace life {

/// An activity seen as an investment: its terms, and its start and settlement.
class TZData : public ParameterSheet {
public:
    explicit TZData(const WrokParameter& activity) : wrok(activity.id) { init(); }
    static std::shared_ptr<TZData> getData(const WrokParameter& activity) { return std::make_shared<TZData>(activity); }

    void init() { myItemData = getItemData(); }
    std::shared_ptr<ItemData> getItemData() const;
    /// An investment of this activity is running.
    bool isTZ() const { return myItemData != nullptr; }

    /// Months to maturity.
    int getTime() const { return wrok.getSheetInt(ActivityCol::Amount); }
    /// The return rate. Its random part is drawn at the first reading and holds until the settlement.
    double getRate() const;
    /// The chance of success, and its draw.
    double getFinishRate() const;
    bool isTZRight() const;
    /// The payout.
    Money getGold() const;

    /// Starts the investment, which has been paid for.
    void onBuy();
    /// Settles it if it is mature.
    void onGetAward();
    void onFinishTZ() const;
    /// Pays back part of a failed investment, for an advert watched.
    void onLookAD() const;

    std::string getTimeString() const;
    /// The terms, as the confirmation shows them.
    std::string getInfo() const;

    WrokParameter wrok;
    /// When the running investment began.
    std::shared_ptr<ItemData> myItemData;

private:
    void offerRecovery() const;
};

}  // namespace life
