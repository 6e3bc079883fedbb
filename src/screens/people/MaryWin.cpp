/*
 * Lets the player pick one option in each group and shows the resulting bill. The choices live in
 * the shared wedding_ record; the radio buttons only display them. A tap updates the buttons, then
 * the record, then the texts, which are read back from the record.
 */
#include "screens/people/MaryWin.h"

#include "framework/widgets/RadioButtonV1.h"
#include "runtime/core/Numbers.h"

namespace screens {
namespace {

using life::WeddingDialog;

constexpr double kLoneButtonX = 135;

/// The name of a group in the clip, and of an option in its group.
std::string clipName(int index) { return "a" + runtime::toText(index + 1); }

}  // namespace

// The base class is built first and takes its own copy of the pointer, so moving it into wedding_
// afterwards is sound.
MaryWin::MaryWin(std::shared_ptr<WeddingDialog> wedding) : YesNoWin(wedding), wedding_(std::move(wedding)) {
    getBtn("onNO").setVisible(false);
    getBtn("onOK").setX(kLoneButtonX);
    for (int group = 0; group < WeddingDialog::kGroups; ++group) {
        for (int option = 0; option < WeddingDialog::kOptions; ++option) addOption(group, option);
    }
    showBill();
}

// Defined here, where the radio button's type is complete, as deleting through unique_ptr
// requires.
MaryWin::~MaryWin() = default;

void MaryWin::addOption(int group, int option) {
    auto& radio = groups_[group][option];
    radio = std::make_unique<framework::RadioButtonV1>(framework::clipOf(getMc(clipName(group)), clipName(option)));
    radio->setTxtInfo(runtime::toText(WeddingDialog::priceList[group][option]));
    radio->onFunction = [this, group, option] { onChoose(group, option); };
}

void MaryWin::onChoose(int group, int option) {
    // Closes the whole group, the tapped button included, so the tapped one must be opened
    // afterwards.
    for (const auto& radio : groups_[group]) radio->close();
    groups_[group][option]->open();
    wedding_->choose(group, option);
    showBill();
}

void MaryWin::showBill() {
    getTxt("txt1").setHtmlText(wedding_->title());
    getTxt("txt2").setHtmlText(wedding_->body());
}

}  // namespace screens
