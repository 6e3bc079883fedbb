/*
 * Gathers the ways out of the game into one call of SendURL.
 */
#include "bridge/links/OpenURL.h"

#include "bridge/platform/SystemConifg.h"
#include "framework/data/InfoConfigCore.h"
#include "framework/system/SendURL.h"

namespace bridge {

void OpenURL::url(const std::string& link, const std::string& window) { framework::SendURL::openURL(link, window); }

// The link is read from SystemConifg at each call, so a later change there takes effect at once.
void OpenURL::openMoreGames() { openURL(SystemConifg::instance().gamePicURL); }

void OpenURL::moreGamesURL() { openURL(SystemConifg::instance().moreGamesURL); }

void OpenURL::onJoinQQGroup(const std::string& groupKey) {
    openURL(framework::InfoConfigCore::getQQGroupURL(groupKey), "_bank");
}

}  // namespace bridge
