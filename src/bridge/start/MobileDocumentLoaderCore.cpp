/*
 * Runs the start document from loading clip to main module. The constructor shows the clip and
 * waits for the stage; onStage then either loads the module or goes straight to onInitializeSDK.
 * When the load completes, onLoaded swaps the clip for the module and calls the same hook.
 */
#include "bridge/start/MobileDocumentLoaderCore.h"

#include "bridge/start/MobileStage.h"
#include "framework/loading/LibraryLoader.h"
#include "runtime/core/Console.h"
#include "runtime/display/Stage.h"
#include "runtime/movie/SymbolDomain.h"

namespace bridge {

MobileDocumentLoaderCore::MobileDocumentLoaderCore()
    : myLoadingUI(runtime::SymbolDomain::instance().makeClip("MobileSellLoadingUI")) {
    runtime::Console::trace(std::string("1.TOQ:") + NAME);
    addChild(myLoadingUI);
    // Waiting for the stage lets a derived constructor finish first, so it can still change type,
    // and the virtual hook reaches its override.
    arrival_ = addedToStage.connect([this] { onStage(); });
}

void MobileDocumentLoaderCore::onStage() {
    // One arrival is enough: without this, adding the document to a stage again would start a
    // second load.
    arrival_.disconnect();
    if (type == kLoadsGame) {
        addGameV1();
    } else {
        onInitializeSDK();
    }
}

void MobileDocumentLoaderCore::addGameV1() {
    myLibraryLoader = std::make_shared<framework::LibraryLoader>(NAME);
    completion_ = myLibraryLoader->completed.connect([this] { onLoaded(); });
}

void MobileDocumentLoaderCore::onLoaded() {
    completion_.disconnect();
    runtime::Console::trace(std::string("1.加载完毕:") + NAME);
    // The exchange empties the field, so this document no longer keeps the clip alive once it is
    // removed.
    if (const auto loading = std::exchange(myLoadingUI, nullptr)) loading->removeFromParent();
    // Stage and content are recorded before the hook below, so an override can already use them.
    // The path that loads nothing skips this step.
    MobileStage::instance().myStage = stage();
    MobileStage::instance().myDisplayObject = myLibraryLoader->content();
    addChild(myLibraryLoader);
    onInitializeSDK();
}

void MobileDocumentLoaderCore::setToScreenCenter(runtime::DisplayObject& object) {
    const auto& stage = runtime::Stage::instance();
    // Half the spare space goes on each side: a 200 wide object on an 800 wide stage gets x = 300.
    // An object larger than the stage gets a negative position and overlaps both edges equally.
    object.setPosition({(stage.stageWidth() - object.width()) / 2, (stage.stageHeight() - object.height()) / 2});
}

}  // namespace bridge
