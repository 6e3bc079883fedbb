/*
 * Shows one child and passes its buttons to visit_. The chat and onOK buttons redraw the window at
 * once, and the others wait for a broadcast. onInfo() refreshes the record and then draws it,
 * ending early for a living child.
 */
#include "screens/people/ChildWin.h"

#include "life/records/FriendParameter.h"
#include "screens/bases/Readouts.h"
#include "screens/debug/PersonCommands.h"
#include "screens/people/GiftWin.h"

namespace screens {

namespace Attr = life::Attr;

ChildWin::ChildWin() : PersonWin("ChildWinUI") {
    addBackGround1();

    addOperation("onM1", [this] { visit_.onM1(); });
    addOperation("onM2", [this] { visit_.onM2(); });
    addOperation("onM3", [this] { visit_.onM3(); });
    addAction("onChat", [this] { visit_.onChat(); });
    addAction("onOK", [this] { visit_.onOK(); });
    addOperation("onGift", [this] {
        if (visit_.onGift()) addView<GiftWin>();
    });
    addOperation("onLookGirl", [this] { visit_.onLookGirl(); });

    ChildWin::onInfo();
    addChildDebugBar(*this, visit_.myData);
    // The greeting is asked for once, at opening. onInfo() never writes this text, so a redraw
    // leaves it alone.
    getTxt("msgTxt2").setHtmlText(visit_.talk());
}

void ChildWin::onInfo() {
    auto& child = *visit_.myData;
    child.upData();
    showPurse(*this);
    // The frame is chosen before faceMc is looked up inside this clip on the next line, so that
    // the face set is the one of the frame shown.
    getMc("sexMc").gotoAndStop(runtime::toInt(child.getSXValue(Attr::Sex)));
    showAge(framework::clipOf(getMc("sexMc"), "faceMc"), runtime::toInt(child.getSXValue(Attr::Age)));
    for (const int id : {Attr::Intelligence, Attr::EmotionalIntelligence, Attr::WishToMarry}) {
        showGauge(*this, child, id);
    }
    getTxt("ageTxt").setText(child.getAgeString());
    getTxt("maryTxt").setText(child.getMaryString());
    getTxt("nameTxt").setText(child.getFatherName());
    getTxt("jobTxt").setText(child.getJobString());

    // What follows only hides and greys out, and nothing here undoes it: death is taken as final
    // for this window.
    if (!child.isDead()) return;
    getTxt("msgTxt2").setVisible(false);
    getMc("bubbleMc").setVisible(false);
    for (const char* activity : {"onM1", "onM2", "onM3"}) disable(getBtn(activity));
}

}  // namespace screens
