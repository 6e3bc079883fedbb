// The way into a life, the status screen and its lists, the gem board and the tools of a debug build.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bridge/platform/PlatformAttribute.h"
#include "gem/bases/Shared.h"
#include "gem/scene/GameLayer.h"
#include "gem/state/GameData.h"
#include "gem/windows/WindowsLayer.h"
#include "life/config/SXConfig.h"
#include "life/records/Attr.h"
#include "life/records/FriendParameter.h"
#include "life/records/GiftParameter.h"
#include "life/records/MenuParameter.h"
#include "life/records/Rows.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/Shared.h"
#include "life/state/UserData.h"
#include "life/windows/Skins.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "runtime/display/Clip.h"
#include "runtime/movie/SymbolDomain.h"
#include "screens/dialogs/GameOver.h"
#include "tests/support/GemPlayer.h"
#include "tools/gallery/Chapters.h"

namespace gallery {
namespace {

using namespace life;
using namespace support;
using autoplay::Strategy;
using runtime::toText;

constexpr int kThemes = 3;
/// The next-level window slides in for a second, and then the next board begins.
constexpr double kNextLevelInMilliseconds = 850;
constexpr double kNextLevelGoneMilliseconds = 1000;
/// The months that a life of 80 may still have.
constexpr int kMostMonthsLeft = 12 * 30;

/// For what is gone again before the driver has made a step.
void shootSymbol(Tour& tour, const char* symbol, const std::string& name) {
    const auto clip = runtime::SymbolDomain::instance().makeClip(symbol);
    tour.show(clip);
    tour.snap(name);
    clip->removeFromParent();
}

void shootFilm(Tour& tour) {
    for (const double milliseconds : {2000, 3000, 2400, 3000}) {
        tour.advance(milliseconds);
        tour.snap("film");
    }
}

constexpr Strategy kCarefulLives[] = {Strategy::Career, Strategy::Business, Strategy::Family};
constexpr int kSeedsForARequirement = 2;

/// A menu, or else an activity, with its id.
using ListOf = std::pair<bool, int>;

std::string nameOf(const ListOf& list) { return (list.first ? "menu-" : "activity-") + toText(list.second); }

void openList(Tour& tour, const ListOf& list) {
    if (list.first) {
        tour.openMenu(list.second);
    } else {
        tour.openActivity(list.second);
    }
}

/// Shoots the list, or leaves it for `later` when her life does not offer it now, or it is about one who has died.
void shootListOrPutOff(Tour& tour, std::vector<ListOf>& later, const ListOf& list) {
    try {
        openList(tour, list);
    } catch (const DriverError&) {
        tour.dismissUntil();
        later.push_back(list);
        return;
    }
    if (tour.topWindow() == Skin::Box) {
        later.push_back(list);
    } else {
        tour.shootList(nameOf(list));
    }
    tour.dismissUntil();
}

}  // namespace

void entrance(Tour& tour) {
    tour.launch();
    shootSymbol(tour, "MobileSellLoadingUI", "starting");
    shootSymbol(tour, "LoadingUI", "loading");
    tour.shoot("consent");
    tour.press("onLook");
    tour.shoot("policy");
    tour.press("onExit");
    tour.press("onNO");
    tour.shoot("consent-refused");
    tour.press("onOK");
    tour.tap("onOK");
    shootFilm(tour);
    tour.press("onExit");
    tour.shoot("home");

    tour.press("onPlay");
    tour.shoot("naming");
    tour.pressText("就叫这个名字");
    tour.shoot("arrival");
    tour.dismissUntil();
    tour.shoot("first-month");
    tour.endMonth();
    tour.shoot("second-month");
    tour.dismissUntil();
    tour.press("onSet");
    tour.press("onSelectRole");
    tour.shoot("slots");

    tour.relaunch();
    bridge::PlatformAttribute::onTapTap(1);
    tour.press("onUserZC");
    tour.press("onOK");
    tour.shoot("login");
}

void status(Tour& tour) {
    tour.liveTo(Strategy::Career, 20);
    for (const int type : {ActivityType::PartTime, ActivityType::Plain, ActivityType::Course}) tour.takeUp(type);
    for (int theme = kThemes; theme >= 1; --theme) {
        tour.press("onSet");
        tour.press("onSkin" + toText(theme));
        tour.dismiss();
        tour.shoot("theme-" + toText(theme));
        tour.press("onGame");
        tour.shoot("list-theme-" + toText(theme));
        tour.dismiss();
    }

    tour.liveTo(Strategy::Career, 34);
    tour.press("onSet");
    tour.shoot("settings");
    for (const auto& [button, name] :
         {std::pair{"onInfo1", "help"}, {"onRoleInfo", "summary"}, {"onNewGame", "start-again"}}) {
        tour.press(button);
        tour.shoot(name);
        tour.dismiss();
    }
    tour.dismiss();

    tour.tap("onHelp1");
    tour.waitUntil([&] { return tour.canTap("onCloseAdvert"); });
    tour.snap("advert");
    tour.watchAdvert();
    tour.shoot("advice");
    tour.dismiss();
    tour.press("onHelp1");
    tour.shoot("advert-too-soon");
    tour.pressText("可观看广告");

    for (const int age : {40, 60, 80}) {
        tour.liveTo(Strategy::Career, age);
        tour.shoot("aged-" + toText(age));
    }
    // From 80 she only ends the months, and her luck is what the game gives her, until her life ends.
    runtime::Random::instance().setSource({});
    for (int months = 0; tour.topWindow() != screens::GameOver::NAME; ++months) {
        if (months == kMostMonthsLeft) throw DriverError("her life does not end");
        tour.endMonth();
        while (tour.topWindow() != screens::GameOver::NAME && tour.dismiss()) {
        }
    }
    tour.shoot("life-over");
}

void lists(Tour& tour) {
    // Before she owns anything, and then in high society, with a home and all that a career has brought.
    tour.liveTo(Strategy::Career, 20);
    tour.press("onGold");
    tour.pressRow("我的资产");
    tour.shootAndClose("empty");

    tour.liveUntil(Strategy::Career, "high society", [] { return gameData().gameModel == GameMode::HighSociety; });
    std::vector<ListOf> later;
    const auto& config = SXConfig::instance();
    for (const auto& [button, menus] : {std::pair{"onWrok", config.getMenu3()},
                                        {"onFriend", config.getMenu2()},
                                        {"onGame", config.getMenu4()},
                                        {"onGold", config.getMenu1()}}) {
        tour.press(button);
        tour.shootList(button);
        tour.dismissUntil();
        for (const auto& menu : menus) {
            if (menu->isTypeArray({MenuType::Friend, MenuType::Child})) continue;
            shootListOrPutOff(tour, later, {true, menu->id});
        }
    }
    for (WrokParameter activity(1); activity.exists(); ++activity.id) {
        if (activity.isType(ActivityType::SubMenu)) shootListOrPutOff(tour, later, {false, activity.id});
    }
    tour.press("onMore");
    tour.shootList("attributes");
    if (later.empty()) return;
    // What her parents do with her, while they live.
    tour.dismissUntil();
    tour.liveUntil(Strategy::Career, "a home while her parents live", [] {
        const auto parent = [](const auto& person) { return person->isFatherMother() && !person->isOver(); };
        return valueOf(Attr::Homes) > 0 && std::ranges::count_if(gameData().roleList, parent) == 2;
    });
    // Those that ask for something of her come last, as they may take a life of their own.
    std::ranges::stable_partition(later, [](const ListOf& list) {
        return !list.first || MenuParameter(list.second).getSheetInt(MenuCol::NeededAttribute) == 0;
    });
    for (const ListOf& list : later) {
        // A menu that asks for something of her, such as a driving licence, in a life that has it; where no careful
        // life has it, the box that tells her what it asks for.
        if (const MenuParameter menu(list.second); list.first && menu.getSheetInt(MenuCol::NeededAttribute) != 0) {
            const int needed = menu.getSheetInt(MenuCol::NeededAttribute);
            const double amount = menu.getSheetNumber(MenuCol::NeededAmount);
            const bool had = std::ranges::any_of(kCarefulLives, [&](Strategy strategy) {
                try {
                    tour.liveUntil(
                        strategy, "what the menu " + menu.getName1() + " asks for",
                        [needed, amount] { return valueOf(needed) >= amount; }, kSeedsForARequirement);
                } catch (const DriverError&) {
                    return false;
                }
                return true;
            });
            if (!had) {
                openList(tour, list);
                tour.shootAndClose(nameOf(list));
                continue;
            }
        }
        openList(tour, list);
        if (tour.topWindow() == Skin::Box) throw DriverError("her life does not offer the list " + nameOf(list));
        tour.shootList(nameOf(list));
        tour.dismissUntil();
    }
}

void shop(Tour& tour) {
    tour.liveTo(Strategy::Career, 26);
    setValue(Attr::Coupons, userData().cash = 12);
    tour.press("onStore");
    tour.pressRow(GiftParameter(GiftId::FirstShopItem).getName1());
    tour.shoot("offer");
    tour.press("btn/onOK");
    tour.shootList("list");

    tour.pressRow(GiftParameter(GiftId::LastShopItem).getName1());
    tour.shoot("pack");
    tour.press("btn/onOK");
    tour.shoot("purchase");
    tour.tap("onConfirmPurchase");
    tour.advance(600);
    tour.snap("purchased");
}

void gems(Tour& tour) {
    // The sale comes with the end of October to a woman who runs a business.
    tour.liveUntil(Strategy::Business, "a business of her own in October",
                   [] { return gameData().runsBusiness() && gameData().month == 10; });
    tour.endMonth();
    tour.dismissUntilText(WrokParameter(ActivityId::MiniGame).getName1());
    tour.shoot("invitation");

    const GemPlayer player(tour);
    runtime::Random::instance().setSource({});
    tour.tap("btn/onOK");
    player.waitForBoard();
    shootSymbol(tour, "GemCurtainUI", "loading");
    tour.shoot("board");
    for (int taps = 0; taps < 6; ++taps) {
        tour.settle();
        player.takeGroup();
    }
    tour.advance(200);
    tour.snap("removal");
    tour.press("onPause");
    tour.shoot("pause");
    tour.press("btn/onPlay");

    // Played out at the target's score, the board ends with the next-level window, and a fresh board follows.
    gem::GameData::instance().addScore(gem::GameData::kTarget);
    while (player.takeGroup() > 0) tour.settle();
    tour.waitUntil([] {
        const auto& windows = gem::gameLayer().myWindowsLayer;
        return windows && windows->numChildren() > 0;
    });
    tour.advance(kNextLevelInMilliseconds);
    tour.snap("next-level");
    tour.advance(kNextLevelGoneMilliseconds);
    player.waitForBoard();
    tour.settle();
    player.playToTheEnd();
    tour.shoot("end");
}

void debug(Tour& tour) {
    tour.scrolling = {"txt1", "txt2", "txt3", "txt4"};
    tour.options.debug = true;
    tour.liveUntil(Strategy::Family, "a man she knows at 25", [] {
        return gameData().year >= 25 && hasSomeone([](const FriendParameter& man) { return man.isBoyFriend(); });
    });
    tour.shoot("play");
    tour.visit(someone([](const FriendParameter& man) { return man.isBoyFriend(); }));
    tour.shoot("friend");
    tour.dismissUntil();
    tour.press("onCJ");
    tour.shoot("book");
    tour.dismiss();
    tour.press("全事件");
    tour.shoot("events");
    tour.press("关闭");
    tour.press("onHome");
    tour.shoot("home");
}

}  // namespace gallery
