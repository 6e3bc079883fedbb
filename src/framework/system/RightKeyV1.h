#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/RunScope.h"
#include "runtime/display/Sprite.h"

namespace framework {

/// The menu that a right click opens. It has no built-in entries.
class RightKeyV1 {
public:
    struct Item {
        std::string caption;
        /// Runs when the entry is chosen; may be empty.
        std::function<void()> action;
        bool separatorBefore = false;
    };

    static RightKeyV1& instance() { return runtime::runLong<RightKeyV1>(); }

    /// Adds the standard entries, and from now on a right click opens the menu while `world` is on the stage.
    void init(runtime::Sprite& world);
    void addCustomMenuItems();

    /// Goes to full screen, and makes the last entry the way back.
    void qp() { setFullScreen(true); }
    /// Goes back to a window, and makes the last entry the way to full screen.
    void tcqp() { setFullScreen(false); }
    /// Quits.
    void gb() const;
    /// Opens the maker's site, whose address is empty.
    void wz() const;

    std::vector<Item> myContextMenu;

private:
    void setFullScreen(bool fullScreen);
    void open(runtime::Point place);
    void close();
    std::shared_ptr<runtime::Sprite> makeRow(const Item& item);

    std::weak_ptr<runtime::DisplayObject> myWorld;
    /// The open menu, on a sheet over the whole stage that takes the tap which closes it.
    std::shared_ptr<runtime::Sprite> sheet_;
    runtime::Connection requests_;
};

}  // namespace framework
