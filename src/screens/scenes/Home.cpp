/*
 * Wires the home screen's buttons and decides when the opening film plays. The constructor sets up
 * the user, the debug bar, the music and a fresh game in that order, and subscribes to the consent
 * event last. When the event comes, the film runs if playNum is still 0, while the button runs it
 * regardless. Both ways go through onVideo(), which raises the shared count.
 */
#include "screens/scenes/Home.h"

#include "bridge/commands/AdDispatchEvent.h"
#include "bridge/links/OpenURL.h"
#include "bridge/portal/OpenPlatformInterface.h"
#include "framework/settings/BuildSettings.h"
#include "framework/system/MovieSystem.h"
#include "framework/widgets/VideoPlayV1.h"
#include "framework/world/WorldManage.h"
#include "life/managers/MusicData.h"
#include "life/managers/UserManage.h"
#include "life/state/SlotTable.h"
#include "life/state/UserData.h"
#include "runtime/core/Random.h"
#include "runtime/display/Stage.h"
#include "screens/debug/DebugBar.h"
#include "screens/scenes/GameLayer.h"

namespace screens {
namespace {

constexpr char kOpeningFilm[] = "assets/mp4/ad-mv.mp4";
constexpr int kSiblingApps = 3;

}  // namespace

Home::Home() : ViewBody("HomeUI") {
    addOperation("onPlay", [] { gameLayer().onSelectRole(); });
    addOperation("onUserZC", [] { life::UserManage::instance().addUserPrivacy(); });
    addOperation("onVideo", &Home::onVideo);
    addOperation("top", [] { bridge::OpenPlatformInterface::showTop(); });
    addOperation("onIcon", [] { bridge::AdDispatchEvent::showScoreWall(); });
    addOperation("moreGames", &Home::moreGames);
    addMouseEvent().buttonMoveEffect = false;

    life::UserManage::instance().init();
    // Drawn once per screen, so repeated taps on moreGames open the same link. A draw of 1 gives
    // urlID 2 and the setting link.sibling_app.2.
    urlID = 1 + runtime::randomBelow(kSiblingApps);
    addDeBug();
    life::MusicData::addHomeBG();
    userData().newGame();
    // Only now, so that the consent of a returning player, which init() has just repeated, plays no film.
    addEventListener(bridge::AdEvents::USER_PRIVACY);
}

void Home::onEvnet(std::string_view) {
    // The name needs no check, as the constructor subscribes to a single event. A film started
    // earlier from the button counts too, and consent then plays none.
    if (userData().playNum == 0) onVideo();
}

void Home::onVideo() {
    const auto player = std::make_shared<framework::VideoPlayV1>([] { userData().newState(); });
    player->addVideo(runtime::Stage::kWidth, runtime::Stage::kHeight);
    player->addURL(kOpeningFilm);
    framework::WorldManage::instance().windows->addChild(player);
    // Counts films begun, not films watched to the end.
    ++userData().playNum;
}

void Home::moreGames() {
    bridge::OpenURL::url(framework::BuildSettings::get("link.sibling_app." + runtime::toText(urlID)));
    bridge::AdDispatchEvent::showScoreWall();
}

void Home::addDeBug() {
    const auto startAfresh = [] {
        life::SlotTable::resetStore();
        gameLayer().onBackHome();
    };
    addDebugBar(*this,
                {{"初始化", startAfresh},
                 {"视频1", [this] { onVideo(); }},
                 {"清除第一次", [] { userData().playNum = 0; }},
                 {"系统信息", framework::MovieSystem::addScreenWidthInfo}},
                {}, AfterCommand::Nothing);
}

}  // namespace screens
