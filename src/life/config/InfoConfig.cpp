/*
 * Fills the product's names, ids and links from the build settings, and draws random names for new
 * players. The constructor needs its order: the share text is put together from the title and the
 * links, so it comes last. getName() is static and uses none of this, just the two lists of names.
 */
#include "life/config/InfoConfig.h"

#include <array>

#include "bridge/links/ShareWeixinEvent.h"
#include "bridge/platform/MobileInterface.h"
#include "framework/helpers/ArrayTool.h"
#include "framework/helpers/StringTool.h"
#include "framework/settings/BuildSettings.h"
#include "life/config/SystemConifg.h"
#include "runtime/core/Numbers.h"

namespace life {
namespace {

using bridge::MobileInterface;
using framework::BuildSettings;

/// The stores in which the game has a page of its own.
constexpr std::array kStores{MobileInterface::PC,         MobileInterface::API4399_NET, MobileInterface::APP_STORE,
                             MobileInterface::GOOGLE_PAY, MobileInterface::TAP_TAP,     MobileInterface::OPEN_3839};
constexpr int kVideos = 2;

// The names are cut at commas after the compiler has joined the pieces, so every line but the last
// must end in one. Without it the names on both sides of the break would become one.
constexpr const char* kSurnames =
    "林,苏,叶,江,顾,陆,夏,白,乔,简,阮,纪,姜,黎,唐,楚,安,"
    "欧阳,上官,司徒,慕容,南宫,夏侯,诸葛,东方,皇甫,令狐,端木,闻人,公孙,澹台";

constexpr const char* kGivenNames =
    "栀宁,听澜,若汐,晚晴,清和,初夏,知微,念慈,语棠,南星,"
    "雨眠,映雪,书瑶,安然,静姝,思甜,半夏,云舒,月白,采薇,"
    "沐晨,芷晴,婉清,诗涵,依岚,星遥,海月,汀兰,予安,以宁,"
    "嘉禾,悦溪,心屿,可颂,朝露,疏桐,含章,令仪,望舒,嘉卉,"
    "雅南,乐瑶,锦书,画屏,晓棠,秋池,冬暖,春晓,浅予,微澜,"
    "青黛,紫苏,白芷,茯苓,木槿,茉莉,蔷薇,丁香,玉兰,桑榆,"
    "明玥,皎皎,盈盈,悠悠,蓁蓁,呦呦,菁菁,萋萋,灼华,其华,"
    "雪霁,霜序,莺时,槐序,兰时,清秋,小暑,谷雨,芒夏,元夕,"
    "若琳,佳音,欣怡,梦洁,雨桐,婧妍,舒窈,惠然,柔嘉,慧心,"
    "拾光,听潮,枕星,沐风,沁蓝,晴川,帆影,贝宁,珊瑚,澄碧,"
    "向晚";

std::string drawFrom(const char* list) {
    auto names = framework::StringTool::split(list, ",");
    // front() needs an element, so a list must hold at least one name.
    return framework::ArrayTool::setRandomArr(names).front();
}

}  // namespace

InfoConfig::InfoConfig() {
    gameName = SystemConifg::gameName;
    gameNameCN = "栀屿物语";
    packageName = BuildSettings::get("product.package_name");
    iosID = BuildSettings::get("ios.app_id");

    auto& links = urlList[ZUNFA];
    // Each page is filed under the store's own id, the key by which getShareString() looks it up.
    for (const char* store : kStores) links[store] = BuildSettings::get(std::string("product.page.") + store);
    for (int video = 1; video <= kVideos; ++video) {
        // The videos share the map with the stores, under the keys "1" and "2".
        links[runtime::toText(video)] = BuildSettings::get("product.video." + runtime::toText(video));
    }
    const std::string joinKey = BuildSettings::get("communityGroupKey");
    for (const char* platform : {MobileInterface::AND, MobileInterface::IOS}) {
        links[std::string(platform) + MobileInterface::QQ_Q] = joinKey;
    }

    // Must stay behind the links: getShareString() reads them with at(), which throws while there
    // is no ZUNFA entry.
    bridge::ShareWeixinEvent::instance().shareString = getShareString();
}

std::string InfoConfig::getShareString() const {
    const std::string& store = MobileInterface::instance().store;
    const auto& links = urlList.at(ZUNFA);
    const auto page = [&links](const std::string& key) {
        // The map is const here, so [] is not available. A key that is missing gives an empty
        // text.
        const auto found = links.find(key);
        return found == links.end() ? std::string() : found->second;
    };
    // The App Store has no Android page, so there the TapTap one is named; elsewhere it is the
    // page of the player's own store. A store without an entry leaves the address blank.
    const std::string android = page(store == MobileInterface::APP_STORE ? MobileInterface::TAP_TAP : store);
    return gameNameCN + "这游戏挺好的玩的，大家来试试！\n" + "苹果下载地址：" + page(MobileInterface::APP_STORE) +
           "\n" + "安卓下载地址：" + android;
}

std::string InfoConfig::getName() {
    // A statement of its own fixes the surname as the first draw. Two calls in one sum could run
    // in either order, and the same random sequence could then give different names.
    const std::string surname = drawFrom(kSurnames);
    return surname + drawFrom(kGivenNames);
}

}  // namespace life
