/*
 * Gives debug builds shortcuts to the wedding and to the event data. The wedding goes through the
 * same RoleManage call as a real proposal, so it needs a selected character; the other tools need
 * no selection.
 */
#include "life/managers/TestManage.h"

#include "framework/log/DebugManage.h"
#include "life/managers/AEventManage.h"
#include "life/managers/RoleManage.h"
#include "life/records/EventParameter.h"
#include "life/records/FriendParameter.h"
#include "life/state/SystemData.h"
#include "life/windows/Scenes.h"

namespace life {

void TestManage::addMary() {
    SystemData& selection = systemData();
    if (!selection.myFriendParameter) return;
    const IdList events = selection.myFriendParameter->getEventArray();
    if (events.empty()) return;
    // Selects the event as well as naming it locally; the character must be attached before the
    // wedding opens.
    const auto proposal = selection.myEventParameter = EventParameter::getData(events.front());
    proposal->myFriendParameter = selection.myFriendParameter;
    roleManage().addRoleMary(proposal);
}

void TestManage::addAllEventWin() { gameLayer().showEventBrowser(); }

void TestManage::addAllEventString() {
    std::string text;
    for (const auto& event : AEventManage::instance().allEventList) text += event->getAllInfo() + "\r";
    framework::DebugManage::addLoggerView(text);
}

}  // namespace life
