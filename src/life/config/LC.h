/*
 * Holds fixed texts as compile-time constants, next to two functions that build a text from an
 * argument. Code reads them through the type, as in LC::noTime, and passes them to windows as
 * refusals, hints and questions. Some of them state limits that are constants in other files, so a
 * change there has to be made here too.
 */
#pragma once

#include <string>
#include <string_view>

#include "life/records/Fwd.h"
#include "runtime/core/RunScope.h"

namespace life {

/// The fixed texts that the program supplies, as opposed to the workbook.
struct LC {
    // The members shown are static, so none of them needs this object.
    static const LC& instance() { return runtime::runLong<LC>(); }

    /// "获得存款:" and the amount.
    static std::string getGold(Money amount);
    /// What a character's debug dump calls the field of this name.
    static std::string getLabel(std::string_view field);

    static constexpr const char* GAME_NAME = "无";
    // From here to heroPowerRate each constant is named like the field for which getLabel()
    // returns it.
    static constexpr const char* hp = "HP";
    static constexpr const char* mp = "MP";
    static constexpr const char* gx12 = "总关系度";
    static constexpr const char* qmd = "亲密度";
    static constexpr const char* yh12 = "约会值";
    static constexpr const char* chenZhu = "城主";
    static constexpr const char* heroPowerRate = "武将战斗力";

    static constexpr const char* unlockRole = "解锁新朋友:";
    static constexpr const char* unlockRole2 = "恭喜:获得一个孩子！";
    static constexpr const char* noHome = "先解决住处问题，再考虑挣钱吧。";
    static constexpr const char* dayNoTime1 = "今天没空呢。改天好吗？";
    static constexpr const char* dayNoTime2 = "本月课程已完结。";
    static constexpr const char* youChildTooMuch = "你孩子好像有点太多了！";
    // Speaks of four children in a year, which is kMostChildrenAYear in FriendVisit.cpp.
    static constexpr const char* youChildTooMuch2 = "今年你已喜获四胞胎，好好休息一下吧。";
    static constexpr const char* youNoGold = "我觉得我们现在的财务状况还不合适。";
    static constexpr const char* newUserData1 = "你确定要清除全部数据重新开始？";
    static constexpr const char* newUserData2 =
        "选择【同意】将清除本角色的所有记录。如果想新建角色，可在【查看存档】中点击空白存档新建。";

    // Shown for an empty list of gifts by FriendVisit and ChildVisit alike.
    static constexpr const char* str1 = "他还没有送给你任何礼物!";
    static constexpr const char* child18 = "孩子大了，不用你陪着上培训班了，放手吧。";
    static constexpr const char* childMary = "孩子已经结婚了。";
    static constexpr const char* roloOver1 = "(已离世)";
    static constexpr const char* isOver = "(已离世)";
    // onNext() offers this from a stamina of 10 on.
    static constexpr const char* hitTL = "本月还有剩余体力，是否继续？";
    static constexpr const char* hitGift = "卖掉礼物会掉好感度，是否继续？";
    static constexpr const char* hitWrok = "加班能涨少量工作经验，但身心俱疲，是否继续？";
    static constexpr const char* noTime = "现在有些忙，改天聊。";
    static constexpr const char* hitWrok2 = "创业压力大，心情每个月都会降低两个点";
    static constexpr const char* hitAgeMax = "岁月如梭，体力大不如前了。每个月可用体力减少。";
    static constexpr const char* cjVIP = "每获得一个新成就，赠送1张vip，多档累积。";
    static constexpr const char* noProp = "没有了。";
    // The ten million named here is kAssetsForHighSociety in StatusActions.h, and the two must
    // agree.
    static constexpr const char* gameModel2 = "名姝所有开销将是目前的5倍。要求资产1000万以上可开启。是否继续？";
    // The 30% is kPrestigeLostOnLeaving in StatusActions.cpp.
    static constexpr const char* gameModel1 = "退出名姝圈，你当前的声望值会度减少30%，影响投资回报率。是否继续？";
    static constexpr const char* timeNoReady = "时间未到！";
    static constexpr const char* gold = "存款";
};

}  // namespace life
