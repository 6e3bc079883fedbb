#pragma once

#include <string>

namespace bridge {

/// A points wall: the player earns points from offers, and the game spends them.
class IAdInterface {
public:
    virtual ~IAdInterface() = default;
    virtual void awardPoints(int points) = 0;
    virtual int getQueryPoints() = 0;
    virtual void spendPoints(int points) = 0;
};

/// A platform's own way to the community group and to sharing.
class ITOQToolInterface {
public:
    virtual ~ITOQToolInterface() = default;
    virtual void onJoinQQGroup(const std::string& groupKey) = 0;
    virtual void onShare(const std::string& title, const std::string& text) = 0;
};

/// A platform's share sheet.
class IShareInterface {
public:
    virtual ~IShareInterface() = default;
    virtual void shareText(const std::string& title, const std::string& text, const std::string& link) = 0;
};

}  // namespace bridge
