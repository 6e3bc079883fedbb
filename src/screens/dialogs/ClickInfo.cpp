/*
 * Fills two kinds of message box from their records and fits each card to its words. Both
 * constructors follow their box and attach their input before showTexts sets the fields and lets
 * the layout measure them. In the box that closes on a tap, the exit button and a tap on the body
 * both lead to the record's onClick while it is open.
 */
#include "screens/dialogs/ClickInfo.h"

#include "life/windows/Boxes.h"
#include "runtime/text/TextField.h"
#include "screens/bases/Readouts.h"
#include "screens/dialogs/CardLayout.h"

namespace screens {
namespace {

void showTexts(const ViewBody& window, const life::BoxText& texts, CardLayout& layout) {
    showText(window.body(), "txt1", texts.txt1);
    showText(window.body(), "txt2", texts.txt2);
    showText(window.body(), "txt3", texts.txt3);
    // Icon 0 stands for none: the portrait then keeps the frame it has.
    if (auto* portrait = window.findMc("roleMc"); portrait && texts.icon != 0) portrait->gotoAndStop(texts.icon);

    // This has to come before the first fit, after which the layout has remembered its places and
    // ignores the call.
    if (const auto* title = window.findTxt("txt1"); title && texts.txt1.empty()) layout.takeRoomOf(*title);
    layout.fit();
}

}  // namespace

ClickInfo::ClickInfo(const std::shared_ptr<life::TapBox>& box) : WinCore2(box->skin, Entrance::FromLayer) {
    follow(box);
    addOperation("onExit", [box] { box->onClick(); });
    addMouseEvent();
    addSpriteButtonClick(body(), [this, box](std::string_view) {
        if (box->isOpen()) return box->onClick();
        // A notice outlives the scene, and going home stops every movement: a further tap sends it off again.
        if (!myBG) onExit();
    });
    // Only txt2 is given, so txt1 counts as empty and a title field in the skin gives up its room.
    showTexts(*this, {.txt2 = box->text}, layout_);
}

ClickInfoWin::ClickInfoWin(const std::shared_ptr<life::TitledBox>& box) : WinCore2(box->skin, Entrance::FromLayer) {
    follow(box);
    addMouseEvent();
    showTexts(*this, box->myData, layout_);
}

}  // namespace screens
