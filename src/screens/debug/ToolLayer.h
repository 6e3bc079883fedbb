#pragma once

#include <memory>
#include <optional>

#include "screens/bases/DragWinCore.h"

namespace screens {

/// The event browser of a debug build. It lies above every scene until its own command closes it.
class ToolLayer : public ViewBody {
public:
    /// The open browser, or a new one.
    static ToolLayer& instance() { return *shared(); }

    ToolLayer();

    /// Shows the browser, with all events.
    void init();

private:
    static const std::shared_ptr<ToolLayer>& shared();

    void addBars();
    /// Lists the events of one type, or all.
    void addList(std::optional<int> type);

    std::shared_ptr<DragWinCore> win;
};

/// The browser's row of one event.
class InfoItem : public ItemCore {
public:
    InfoItem() : ItemCore("InfoItemUI1") {}

private:
    void onInit() override;
};

}  // namespace screens
