/*
 * Starts the program in three stages. The constructor fills in the shared settings that later
 * stages read, begins reading the save store and puts up the loading screen. Once on the stage,
 * the document asks for the libraries, and their arrival removes the loading screen, prepares the
 * assets and hands over to Main.
 */
#include "screens/start/DocumentClass.h"

#include "bridge/links/IOSManage.h"
#include "bridge/platform/MobileInterface.h"
#include "bridge/platform/PlatformAttribute.h"
#include "bridge/portal/APIMobile.h"
#include "bridge/portal/OpenPlatformInterface.h"
#include "framework/loading/LoadingV2.h"
#include "framework/loading/MovieLibraryManage.h"
#include "framework/log/Logger.h"
#include "framework/settings/BuildSettings.h"
#include "framework/world/WorldManage.h"
#include "life/config/InfoConfig.h"
#include "life/config/SystemConifg.h"
#include "life/managers/GameAssetsManage.h"
#include "life/state/SlotTable.h"
#include "life/workbook/EmbeddedWorkbook.h"
#include "screens/start/Main.h"

namespace screens {
namespace {

constexpr int kDesignWidth = 480;
constexpr int kDesignHeight = 800;
constexpr char kGameVersion[] = "1.113";
constexpr int kDebugVersion = 3;

}  // namespace

using bridge::OpenPlatformInterface;

DocumentClass::DocumentClass() {
    framework::WorldManage::setWH(kDesignWidth, kDesignHeight);
    // Must be in place before GameAssetsManage::init(), which runs once the libraries have
    // arrived.
    life::GameAssetsManage::instance().xls = life::embeddedWorkbook();
    life::SystemConifg::instance().game_version = kGameVersion;
    life::SystemConifg::instance().debug_version = kDebugVersion;
    bridge::PlatformAttribute::applyBuildSettings();
    if (bridge::MobileInterface::instance().store == bridge::MobileInterface::APP_STORE) {
        OpenPlatformInterface::instance().onShareButtonVisible = false;
    }
    bridge::IOSManage::instance().game_id = framework::BuildSettings::get("ios.app_id");
    // The result is dropped: the call is made so that the instance exists from here on.
    life::InfoConfig::instance();
    // The libraries take a while to load, and the store is read meanwhile.
    life::SlotTable::prefetchStore();

    myLoadingV2 = std::make_shared<framework::LoadingV2>();
    addChild(myLoadingV2);
}

void DocumentClass::onStage() {
    // Loading ends later, so the callback is guarded against this document being gone by then.
    framework::MovieLibraryManage::instance().loadMovie({"ui", "music"},
                                                        existence().guard([this] { onLibrariesLoaded(); }));
    OpenPlatformInterface::instance().platformAuthor = OpenPlatformInterface::NY_VORST;
    // With deBug set, the mobile API is left out.
    if (!life::SystemConifg::instance().deBug) OpenPlatformInterface::addAPI<bridge::APIMobile>();
}

void DocumentClass::onLibrariesLoaded() {
    // Empties the member while the temporary keeps the loading screen alive until cleanup()
    // returns. The member must not be null here, so this method can run only once per document.
    std::exchange(myLoadingV2, nullptr)->cleanup();
    life::GameAssetsManage::instance().init();
    framework::Logger::traceMsg("全部素材加载完毕");
    // Comes last, because the layers that Main adds need the libraries and the prepared assets.
    Main::instance().init();
}

}  // namespace screens
