/*
 * Shows the summary of a life and ties its buttons to the game manager. The base constructor sets
 * up the replay button, the text and the fit; each window then adds its own meaning of the home
 * button.
 */
#include "screens/dialogs/GameOver.h"

#include "life/managers/DataManage.h"
#include "life/managers/GameManage.h"
#include "runtime/text/TextField.h"

namespace screens {

SummaryWin::SummaryWin(std::string_view className, std::string_view summary)
    : WinCore2(className, Entrance::FromLayer) {
    addOperation("onRePlay", [] { gameManage().onRePlay(); });
    addMouseEvent();
    getTxt("txt1").setHtmlText(summary);
    // The fit measures the text, so the summary must be set before it.
    layout_.fit();
    addComEffect();
}

GameOver::GameOver() : SummaryWin(NAME, life::DataManage::instance().getRoleOverString()) {
    addOperation("onBackHome", [] { gameManage().onRoleOverBackHome(); });
    // The base has already wired this button; here it is only hidden when no revival is possible.
    getBtn("onRePlay").setVisible(gameManage().canRevive());
}

RoleInfoWin::RoleInfoWin(std::string_view summary) : SummaryWin("RoleInfoUI", summary) {
    addOperation("onBackHome", [] { gameManage().onNewGame(); });
}

}  // namespace screens
