#pragma once

#include <string>
#include <vector>

#include "framework/log/DebugManage.h"
#include "framework/views/TextView.h"

namespace framework {

/// A debug bar: a row of command buttons, a last button "X" that closes it, and optionally two input fields.
class DeBugV1 : public ViewContainer {
public:
    DeBugV1(std::vector<std::string> labels, DebugManage::CommandHandler handler, double y = 0, double x = 0);
    ~DeBugV1() override;

    /// Adds a bar to the container, in debug builds only.
    static void getV1(ViewContainer& container, std::vector<std::string> labels, DebugManage::CommandHandler handler,
                      double y = 0, double x = 0);
    static DebugManage& debugManage() { return DebugManage::instance(); }

    /// Adds the two input fields above the row, in debug builds only.
    void addInputTxt();
    /// Adds the labels 0 to count - 1, and appends the whole row once more.
    void addIDlist(int count);

    void cleanup() override;

    const std::shared_ptr<DeBugUI> myDeBugUI;
    /// Null until addInputTxt() has added them.
    std::shared_ptr<TextView> myInputTxt;
    std::shared_ptr<TextView> myInputTxt2;

private:
    std::shared_ptr<TextView> addInput(double x);
};

}  // namespace framework
