/*
 * Turns the state of the life into three text reports and writes them into three scrolling fields.
 * The reports are rebuilt from scratch when the panel opens and on each state change it hears, so
 * nothing in them has to be kept up to date in between.
 */
#include "screens/debug/DeBugWin.h"

#include "framework/helpers/TxtColor.h"
#include "life/managers/AEventManage.h"
#include "life/managers/RoleManage.h"
#include "life/records/EventParameter.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"

namespace screens {
namespace {

using framework::TxtColor;
using runtime::toText;

constexpr char kRule[] = "\r -----";

std::string playerReport(const life::GameData& player) {
    std::string text = player.getAllSXListString() + kRule;
    for (const auto& [type, runs] : player.buyItemTypeList) {
        // An entry whose count is 0 stays in the map but gets no line.
        if (runs != 0) text += "\r Type ID:" + toText(type) + "  " + TxtColor::getR(runs);
    }
    text += kRule;
    for (const auto& [id, runs] : player.wrokListID) {
        if (runs == 0) continue;
        text += "\r 活动 ID:" + toText(id) + "  " + life::WrokParameter(id).getName1() + TxtColor::getR(runs);
    }
    return text;
}

std::string eventReport() {
    const auto& events = life::AEventManage::instance().allEventList;
    std::string lines;
    int seen = 0;
    // Events that have not run are listed too, but not counted: three events with 0, 2 and 5 runs
    // give "2/3". The total is known only after the loop, so the heading is put in front at the
    // end.
    for (const auto& event : events) {
        const int runs = event->getEventNum();
        if (runs != 0) ++seen;
        lines += "\r ID:" + toText(event->id) + "  " + event->getName1() + ":" + TxtColor::getR(runs);
    }
    return "事件" + toText(seen) + "/" + toText(events.size()) + lines;
}

std::string castReport(const life::GameData& player) {
    // The heading counts the whole cast, although only the parents are written out below it.
    std::string text = "角色数量:" + toText(player.roleList.size()) + "\r";
    for (const auto& member : player.roleList) {
        if (member->isFatherMother()) text += member->getAllSXListString() + "\r";
    }
    return text;
}

}  // namespace

DeBugWin::DeBugWin() : ViewBody("DeBugWinUI") {
    addEventListener(UI_STATE_CHANGE);
    showLife();
}

void DeBugWin::onEvnet(std::string_view) {
    // Runs before the reports are built, so that they show the cast as it stands afterwards.
    life::roleManage().dataInit();
    showLife();
}

void DeBugWin::showLife() {
    // Each keeps its place, so that the line being watched stays in view.
    const auto show = [this](std::string_view name, const std::string& report) {
        auto& field = getTxt(name);
        // Read before the text is replaced and put back after it, since new text may move the
        // field.
        const double place = field.scrollY();
        field.setHtmlText(report);
        field.setScrollY(place);
    };
    show("txt1", playerReport(gameData()));
    show("txt2", eventReport());
    show("txt3", castReport(gameData()));
}

}  // namespace screens
