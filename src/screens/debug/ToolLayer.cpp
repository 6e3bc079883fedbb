/*
 * Lists the game's events under a bar of buttons that filter them by type. One browser is kept in
 * long-lived state and replaced once it has closed; init puts it on the UI layer and fills it.
 * Each filter button runs addList again, which rebuilds the rows and the counts, and each row
 * takes its texts from its own event.
 */
#include "screens/debug/ToolLayer.h"

#include <set>

#include "framework/world/WorldManage.h"
#include "life/managers/AEventManage.h"
#include "life/records/EventParameter.h"
#include "screens/debug/DebugBar.h"

namespace screens {
namespace {

using framework::WorldManage;
using runtime::toText;

constexpr DragWinCore::Area kListArea{.y = 100, .height = 700};
constexpr runtime::Point kCloseBar{0, 0};
constexpr runtime::Point kTypeBar{0, 25};

// Keeps the browser between calls, so that shared can find the open one again.
struct TheBrowser {
    std::shared_ptr<ToolLayer> browser;
};

const std::vector<life::AEventManage::Event>& allEvents() { return life::AEventManage::instance().allEventList; }

}  // namespace

const std::shared_ptr<ToolLayer>& ToolLayer::shared() {
    auto& browser = runtime::runLong<TheBrowser>().browser;
    // A closed browser is not reused. The new one already has its bars, but its list stays empty
    // until init or a filter calls addList.
    if (!browser || browser->isClosed()) browser = std::make_shared<ToolLayer>();
    return browser;
}

ToolLayer::ToolLayer() : ViewBody("ToolInfoWinUI") {
    // A list is as wide as the design.
    WorldManage::instance().stageWidth = kDebugWidth;
    win = addView<DragWinCore>(kListArea);
    addBars();
}

void ToolLayer::init() {
    WorldManage::instance().ui->addChild(shared());
    addList(std::nullopt);
}

void ToolLayer::addBars() {
    addDebugBar(*this, {{"关闭", [this] { close(); }}}, kCloseBar, AfterCommand::Nothing);

    DebugCommands filters;
    // The types that already have a button. Events of types 3, 1 and 3 give the buttons 3 and 1,
    // in order of first appearance, and the button for all comes last.
    std::set<int> seen;
    for (const auto& event : allEvents()) {
        const int type = event->getType();
        if (seen.insert(type).second) filters.push_back({toText(type), [this, type] { addList(type); }});
    }
    filters.push_back({"全部", [this] { addList(std::nullopt); }});
    addDebugBar(*this, std::move(filters), kTypeBar, AfterCommand::Nothing);
}

void ToolLayer::addList(std::optional<int> type) {
    life::RowList listed;
    for (const auto& event : allEvents()) {
        // No type lets every event through. It is tested first because *type may not be read when
        // it is empty.
        if (!type || event->getType() == *type) listed.push_back(event);
    }
    // A movement still running would go on shifting the layer after it is put back at the top, so
    // it is ended first.
    win->myItemLayer->killTweensOf();
    win->myItemLayer->setY(0);
    win->setDataList(listed, rowClass<InfoItem>);
    getTxt("txt1").setText("总事件:" + toText(allEvents().size()) + " 当前事件:" + toText(listed.size()));
}

void InfoItem::onInit() {
    const auto event = record<life::EventParameter>();
    getTxt("txt1").setHtmlText(event->getBInfo1());
    getTxt("txt2").setHtmlText(event->getBInfo2());
    getTxt("txt3").setHtmlText(event->getBInfo3());
    getTxt("txt4").setHtmlText(event->getBInfo4());
}

}  // namespace screens
