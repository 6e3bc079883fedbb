/*
 * Offers up to two questions from the drawn quiz_, one per button; picking one asks it and closes
 * the window.
 */
#include "screens/people/GirlChatWin.h"

#include "life/records/FriendParameter.h"
#include "life/state/SystemData.h"

namespace screens {

GirlChatWin::GirlChatWin() : WinCore2("GirlChatWinUI") {
    addMouseEvent();
    getMc("roleMc").gotoAndStop(systemData().selectFriendParameter->id);
    getMc("emptyMc").setVisible(quiz_.questions.empty());
    offer(0, "onB1", "txt2");
    offer(1, "onB2", "txt3");
}

void GirlChatWin::offer(std::size_t index, const char* button, const char* field) {
    // With one question drawn, index 1 is not below the size of 1, so onB2 disappears and its
    // field is left unwritten.
    if (index >= quiz_.questions.size()) return getBtn(button).setVisible(false);
    getTxt(field).setHtmlText(quiz_.questions[index].getWenString());
    addOperation(button, [this, index] {
        quiz_.ask(quiz_.questions[index]);
        onExit();
    });
}

}  // namespace screens
