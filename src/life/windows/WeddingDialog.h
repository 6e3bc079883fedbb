#pragma once

#include <array>
#include <optional>
#include <string>

#include "life/windows/YesNoDialog.h"

namespace life {

/// The wedding after an accepted proposal: the player picks one price in each of three groups and pays their sum.
/// It cannot be refused.
class WeddingDialog : public YesNoDialog {
public:
    static constexpr int kGroups = 3;
    static constexpr int kOptions = 3;
    static constexpr Money priceList[kGroups][kOptions] = {
        {100000, 20000, 1000}, {300000, 60000, 30000}, {100000, 20000, 7000}};

    /// The model carries the proposal. All sounds stop and the wedding cue plays.
    WeddingDialog(std::shared_ptr<YesNoData> data, Action okFun, Action noFun);

    /// Groups and options count from 0.
    void choose(int group, int option);
    /// The sum of the options chosen so far.
    Money price1() const;
    std::string title() const;
    std::string body() const;

    /// The parents' dowry.
    Money getJZGold() const;
    /// The bride price.
    Money getCLGold() const;
    /// Pays the player both.
    void addJZCL();

    /// Holds the wedding, once every group has its choice and the savings cover it.
    void onOK() override;

private:
    std::array<std::optional<Money>, kGroups> chosen_;
};

}  // namespace life
