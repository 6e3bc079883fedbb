/*
 * Carries out portal requests on a phone. The base class subscribes to the hub and calls
 * onDataEvent, which picks a handler by the event's type; the handlers raise advert commands or
 * open a link.
 */
#include "bridge/portal/APIMobile.h"

#include "bridge/commands/AdDispatchEvent.h"
#include "bridge/links/OpenURL.h"
#include "bridge/portal/OpenPlatformInterface.h"
#include "runtime/core/Numbers.h"

namespace bridge {

using Portal = OpenPlatformInterface;

APIMobile::APIMobile() { Portal::instance().platformName = Portal::MOBILE; }

void APIMobile::onDataEvent(const framework::ProxyEvent& event) {
    if (event.type == Portal::SHOW_TOP) onShowTop();
    // The score is read from the hub, not from the event; sendScore stores it there before raising
    // the request.
    if (event.type == Portal::SEND_SCORE) onSendScore(runtime::toInt(Portal::myDataProxy().data.number()));
    if (event.type == Portal::SHOW_GAME_LIST) onShowGameList();
}

void APIMobile::onSendScore(int score, int id) { AdDispatchEvent::sendScore(score, id); }

void APIMobile::onShowTop() { AdDispatchEvent::showTop(); }

void APIMobile::onShowGameList() {
    const std::string& author = Portal::instance().platformAuthor;
    if (author == Portal::Z_Z) {
        AdDispatchEvent::showChaPing();
    } else if (author == Portal::NY_VORST || author == Portal::DAR_UMB_ELT) {
        // The author completes the settings key: "ny_vorst" reads "ios.developer_page.ny_vorst".
        openURL(framework::BuildSettings::get("ios.developer_page." + author));
    } else {
        AdDispatchEvent::showScoreWall();
    }
}

void APIMobile::openURL(const std::string& link, const std::string& window) { OpenURL::url(link, window); }

}  // namespace bridge
