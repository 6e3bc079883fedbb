#pragma once

#include <array>
#include <memory>

#include "life/windows/WeddingDialog.h"
#include "screens/dialogs/YesNoWin.h"

namespace screens {

/// The wedding: one of three options in each of three groups, and their sum. It has no NO button.
class MaryWin : public YesNoWin {
public:
    explicit MaryWin(std::shared_ptr<life::WeddingDialog> wedding);
    ~MaryWin() override;

private:
    using Group = std::array<std::unique_ptr<framework::RadioButtonV1>, life::WeddingDialog::kOptions>;

    void addOption(int group, int option);
    void onChoose(int group, int option);
    void showBill();

    const std::shared_ptr<life::WeddingDialog> wedding_;
    std::array<Group, life::WeddingDialog::kGroups> groups_;
};

}  // namespace screens
