/*
 * Wraps a DeBugUI row in a positioned view and gives the row a pointer back to it. The destructor
 * clears that pointer, because the row is shared and may live on after the bar. Both getV1() and
 * addInputTxt() do nothing unless the system configuration has deBug set.
 */
#include "framework/debug/DeBugV1.h"

#include "framework/debug/DeBugUI.h"
#include "framework/settings/Switches.h"
#include "runtime/core/Numbers.h"

namespace framework {
namespace {

constexpr double kInputHeight = 20;
constexpr double kInputGap = 10;

// The close label goes after the caller's own, so two labels come back as three.
std::vector<std::string> withCloseLabel(std::vector<std::string> labels) {
    labels.emplace_back(DeBugUI::kCloseLabel);
    return labels;
}

}  // namespace

DeBugV1::DeBugV1(std::vector<std::string> labels, DebugManage::CommandHandler handler, double y, double x)
    : myDeBugUI(std::make_shared<DeBugUI>(withCloseLabel(std::move(labels)), std::move(handler))) {
    myDeBugUI->myDeBugV1 = this;
    body().addChild(myDeBugUI);
    setPosition({x, y});
}

DeBugV1::~DeBugV1() { myDeBugUI->myDeBugV1 = nullptr; }

void DeBugV1::getV1(ViewContainer& container, std::vector<std::string> labels, DebugManage::CommandHandler handler,
                    double y, double x) {
    if (TSystemConfig::instance().deBug) container.addView<DeBugV1>(std::move(labels), std::move(handler), y, x);
}

void DeBugV1::addInputTxt() {
    if (!TSystemConfig::instance().deBug) return;
    myInputTxt = addInput(kInputGap);
    // A first field 100 wide spans 10 to 110, and the second then starts at 100 + 10 = 110.
    myInputTxt2 = addInput(myInputTxt->width() + kInputGap);
}

std::shared_ptr<TextView> DeBugV1::addInput(double x) {
    auto input = addView<TextView>();
    input->setInputType();
    input->txt().setBackground(std::nullopt);
    input->txt().setStyle({.size = 14, .lineHeight = 1.1});
    input->txt().setHeight(kInputHeight);
    // A y of minus the height puts the field's lower edge on the bar's origin.
    input->setPosition({x, -kInputHeight});
    return input;
}

void DeBugV1::addIDlist(int count) {
    for (int id = 0; id < count; ++id) myDeBugUI->btnListArr.push_back(runtime::toText(id));
    myDeBugUI->addButton();
}

void DeBugV1::cleanup() {
    myDeBugUI->cleanup();
    ViewContainer::cleanup();
}

}  // namespace framework
