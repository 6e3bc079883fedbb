#pragma once

#include <map>
#include <string>

namespace framework {

/// The base of a product's identity and its table of links.
class InfoConfigCore {
public:
    virtual ~InfoConfigCore() = default;

    /// The deep link to the chat app's page for joining the group of this key; empty without a key.
    static std::string getQQGroupURL(const std::string& key);
    /// The page of an app in the iOS store; empty when the build names no store address or the app has no id.
    static std::string iosStorePage(const std::string& appId);

    /// Opens this product's page in the current store.
    void onPinJiaGame() const;
    /// Opens short-video link `n`.
    void openDouYin(int n) const;
    /// The product's entry for the current platform.
    std::string getURL() const;
    /// The community group's join key for the current platform, or an empty text.
    std::string getQQQun() const;
    std::string getGooglePlayURL() const;
    std::string getIosURL() const;
    void onOpenQQGroup() const;

    std::string packageName = "app.toq.game";
    std::string gameNameCN = "<durAdav>";
    std::string iosID;
    /// The running product's key in `urlList`; the derived class sets it.
    std::string gameName;
    /// Product key, then a store key, a platform key (followed by "qq_q" for a join key) or a video's number.
    std::map<std::string, std::map<std::string, std::string>> urlList;

private:
    std::string productEntry(const std::string& key) const;
};

}  // namespace framework
