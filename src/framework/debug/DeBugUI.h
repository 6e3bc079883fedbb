#pragma once

#include <string>
#include <vector>

#include "framework/log/DebugManage.h"
#include "framework/views/ModelBody.h"

namespace framework {

class DeBugV1;

/// A draggable row of debug buttons, which hands the tapped one's label to a handler.
class DeBugUI : public ModelBody {
public:
    /// The label of the button that closes the owning bar.
    static constexpr char kCloseLabel[] = "X";

    DeBugUI(std::vector<std::string> labels, DebugManage::CommandHandler handler);

    /// Appends the caption "Menu" and a button for each of `btnListArr`.
    void addButton();
    void addText(std::string_view text = "a");
    /// A label with a background, as large as its text.
    static std::shared_ptr<runtime::TextField> getTextField(std::string_view text = "a");

    void cleanup() override;

    DebugManage::CommandHandler backFun;
    /// The bar that owns the row, if any.
    DeBugV1* myDeBugV1 = nullptr;
    std::vector<std::string> btnListArr;

private:
    void append(const std::shared_ptr<runtime::DisplayObject>& part);
    void onPress(const runtime::PointerEvent& event);
    void onBtnClick(const runtime::PointerEvent& event);

    std::vector<runtime::Connection> listeners_;
    runtime::Connection release_;
    runtime::Point pressedAt_;
};

}  // namespace framework
