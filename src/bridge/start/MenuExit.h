#pragma once

#include "framework/events/EventCore.h"
#include "runtime/input/PointerEvent.h"

namespace bridge {

/// The key and exit handler: the menu key and the bus's exit names quit; the home key and the background mute.
class MenuExit : public framework::EventCore {
public:
    static constexpr char OK[] = "确定";
    static constexpr char NO[] = "取消";

    MenuExit();

    void onEvnet(std::string_view /*type*/) override { onExit(); }
    static void onDeactivate(bool active);
    static void onExit();
    static void onOK() { onExit(); }

private:
    static void onKey(runtime::Key key);

    runtime::Connection keys_;
    runtime::Connection activity_;
};

}  // namespace bridge
