/*
 * Puts the developer's views on the system layer or the world, and keeps a trace list of its own.
 * The static operations need no instance from the caller, but the debug flag and the menu row made
 * last are stored on the singleton.
 */
#include "framework/log/DebugManage.h"

#include "framework/debug/DeBugUI.h"
#include "framework/debug/LeftRightKey.h"
#include "framework/debug/MakeTextUtils.h"
#include "framework/log/Logger.h"
#include "framework/log/LoggerView.h"
#include "framework/store/LocalStoreManage.h"
#include "framework/world/WorldManage.h"

namespace framework {
namespace {
constexpr char kClearStore[] = "ClearLocalShared";
constexpr char kDebug[] = "deBug";
constexpr char kRelease[] = "release";
}  // namespace

void DebugManage::addLoggerView(std::optional<std::string_view> text) {
    WorldManage::instance().system->addView<LoggerView>(text);
}

void DebugManage::addMessage(std::string_view text) {
    const runtime::Rect area = WorldManage::designArea();
    TextView& view = *WorldManage::instance().system->addView<TextView>();
    view.txt().setHtmlText(text);
    view.txt().setWidth(area.width);
    view.txt().setHeight(30);
    view.txt().setBackground(0xFFFFFF);
    view.setSize(24);
    view.toBlackColor();
    view.onCenter();
    // This follows onCenter() so that the height set here is the one that stands.
    view.setY(area.height / 2);
    // The tweens are chained: the line rises by 10, and the end of that starts the move to -300,
    // above the top edge, after which the view removes itself.
    view.addTweenTo(0.8, {.y = view.y() - 10},
                    [&view] { view.addTweenTo(0.3, {.y = -300}, [&view] { view.removeAllChild(); }); });
}

void DebugManage::addTrace(std::string_view text) {
    traceList.emplace_back(text);
    // The oldest line goes first: the 301st entry drops the first one and leaves 300.
    // getTraceString() then counts the kept lines from 1 again.
    if (traceList.size() > kTraceLimit) traceList.erase(traceList.begin());
}

std::string DebugManage::getTraceString() const { return numberLines(traceList, "->"); }

void DebugManage::addKeyWin() {
    LeftRightKey::instance().add([] { addLoggerView(); }, kLeftPresses, kRightPresses);
}

void DebugManage::addSystemDeBugUI(CommandHandler handler) {
    addUserDeBugUI({kClearStore, kDebug, kRelease}, [handler = std::move(handler)](const std::string& label) {
        if (label == kClearStore) LocalStoreManage::clear();
        // Only these two labels touch the flag: "deBug" sets it and "release" clears it.
        if (label == kDebug || label == kRelease) instance().isDebug = label == kDebug;
        if (handler) handler(label);
        MakeTextUtils::addInfoOut(label);
    });
}

std::shared_ptr<DeBugUI> DebugManage::addUserDeBugUI(std::vector<std::string> labels, CommandHandler handler) {
    auto row = std::make_shared<DeBugUI>(std::move(labels), std::move(handler));
    WorldManage::world().addChild(row);
    instance().myDeBugUI = row;
    return row;
}

}  // namespace framework
