/*
 * Shows a help page, either as one frame of a drawn clip or as a text file that is loaded when the
 * window opens.
 */
#include "screens/dialogs/HelpWin.h"

#include "framework/loading/MovieLibraryManage.h"
#include "framework/net/LoadMessage.h"
#include "framework/settings/Switches.h"
#include "runtime/core/Numbers.h"
#include "runtime/text/TextField.h"

namespace screens {

HelpWin::HelpWin(int page) : WinCore2("HelpWinUI") {
    addMouseEvent();
    bodyMc().gotoAndStop(page);
}

TxtHelpWin::TxtHelpWin(int page) : ViewBody("HelpWinUI2"), loader_(std::make_unique<framework::LoadMessage>()) {
    addOperation("onExit", [this] { close(); });
    addMouseEvent();

    const auto& switches = framework::Switches::instance();
    // Outside English, page 1 is data/help1.txt under the assets head; in English a folder named
    // after the language comes between.
    const std::string folder = switches.isEnglish() ? "data/" + switches.language : "data";
    loader_->setURL(framework::MovieLibraryManage::assetsHead + folder + "/help" + runtime::toText(page) + ".txt");
    // Set before the request goes out, so that the answer finds it in place.
    loader_->onCompleteFunction = [this] { getTxt("infoTxt").setText(loader_->data); };
    loader_->sendTextString();
}

TxtHelpWin::~TxtHelpWin() = default;

// The loader's callback writes to this window, so the loader is cleaned up first.
void TxtHelpWin::cleanup() {
    loader_->cleanup();
    ViewBody::cleanup();
}

}  // namespace screens
