#pragma once

#include <string>

namespace bridge {

/// Sends the player out of the game: to the browser, a store or the community group. An empty link opens nothing.
struct OpenURL {
    static void url(const std::string& link, const std::string& window = "_blank");
    static void openURL(const std::string& link, const std::string& window = "_blank") { url(link, window); }
    static void openMoreGames();
    static void moreGamesURL();
    /// Opens the chat app on the page for joining the group of this key.
    static void onJoinQQGroup(const std::string& groupKey);
};

}  // namespace bridge
