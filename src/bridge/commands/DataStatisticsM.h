/*
 * Turns a player's action into a topic number and a text label, and hands the pair to
 * AdDispatchEvent. The named methods differ in the topic they pick and the prefix they put before
 * the caller's text, and all of them end in onStatiEvent(). The object keeps no state, so calls
 * may come in any order.
 */
#pragma once

#include <string>

#include "bridge/commands/AdDispatchEvent.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/RunScope.h"

namespace bridge {

/// Labels what the player does and raises it on the hub, for a statistics service to hear. None listens in this game.
class DataStatisticsM {
public:
    static DataStatisticsM& instance() { return runtime::runLong<DataStatisticsM>(); }

    void onStatiEvent(int id, const std::string& type = "test") const { AdDispatchEvent::onStatiEvent(id, type); }

    // onClick("shop") raises topic 1 with the label "click_shop".
    void onClick(const std::string& s = "ok") const { onStatiEvent(Click, "click_" + s); }
    void onUserInfo(const std::string& s = "ok") const { onStatiEvent(UserInfo, "m_" + s); }
    void onMore(const std::string& s = "ok") const { onStatiEvent(More, "more_" + s); }
    // Mixing and strengthening share the Craft topic, so the prefix alone tells them apart:
    // "mix_ok" against "strengthen_ok".
    void onMix(const std::string& s = "ok") const { onStatiEvent(Craft, "mix_" + s); }
    void onStrengthen(const std::string& s = "ok") const { onStatiEvent(Craft, "strengthen_" + s); }
    void onUseCash(const std::string& s = "ok") const { onStatiEvent(UseCash, s); }
    void onChallenge(const std::string& s = "ok") const { onStatiEvent(Challenge, s); }
    void onRefurbish(const std::string& s = "ok") const { onStatiEvent(Refurbish, s); }
    // The inner call runs first: changeJob(2, 3) makes "m_2" and then "m_2_3".
    void changeJob(int a, int b) const { onStatiEvent(ChangeJob, numbered(numbered("m", a), b)); }
    void onLottery(const std::string& s = "m") const { onStatiEvent(Lottery, s); }
    void offLine(const std::string& s) const { onStatiEvent(OffLine, "m_" + s); }
    void onAddSpeedAttack(int n) const { onStatiEvent(SpeedAttack, numbered("a", n)); }
    void onBuild(const std::string& s, int n) const { onStatiEvent(Build, numbered(s, n)); }
    void onSpeedComplete(const std::string& s, int n) const { onStatiEvent(SpeedComplete, numbered(s, n)); }
    void onPKLevel(const std::string& s) const { onStatiEvent(PKLevel, s); }
    void onTask(const std::string& s) const { onStatiEvent(Task, s); }

private:
    // The numbers count up from Click, so Craft is 4 and Task is 15. A topic inserted in the
    // middle would renumber those after it, and their events would go out under other ids.
    enum Topic {
        Click = 1,
        UserInfo,
        More,
        Craft,
        UseCash,
        Challenge,
        Refurbish,
        ChangeJob,
        Lottery,
        OffLine,
        SpeedAttack,
        Build,
        SpeedComplete,
        PKLevel,
        Task
    };

    static std::string numbered(const std::string& label, int n) { return label + "_" + runtime::toText(n); }
};

}  // namespace bridge
