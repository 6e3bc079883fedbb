#pragma once

#include <deque>

#include "framework/helpers/TxtColor.h"
#include "life/managers/RoleManage.h"
#include "life/records/DataA.h"
#include "life/records/MessageParameter.h"
#include "tests/life/support/LifeTest.h"

namespace life {

/// A life in play on a workbook that knows a man and a woman, neither met yet.
class RecordTest : public support::LifeTest {
protected:
    using Cells = support::TestWorkbook::Cells;

    static constexpr int kMan = 1;
    static constexpr int kWoman = 10;
    static constexpr int kManRelation = 27;
    static constexpr int kWomanRelation = 33;

    RecordTest() {
        workbook.addFriend(kMan, "小满", RoleSex::Male, kManRelation);
        workbook.addFriend(kWoman, "许柚", RoleSex::Female, kWomanRelation);
    }

    static DataList list(const char* cell) { return DataA::getNewArrayObject(cell); }
    static std::string red(const framework::TxtColor::Shown& text) { return framework::TxtColor::getR(text); }
    static std::string black(const std::string& text) { return framework::TxtColor::getHZ(text); }

    /// Adds a member to the cast with no notice.
    static std::shared_ptr<FriendParameter> meet(int role) {
        return player().roleList.emplace_back(FriendParameter::getData(role));
    }
    static std::shared_ptr<FriendParameter> marry() {
        const auto husband = meet(kMan);
        husband->addMary();
        roleManage().dataInit();
        return husband;
    }

    /// The next draws give these reals, and all later ones the last of them.
    static void queueDraws(std::deque<double> draws) {
        runtime::Random::instance().setSource([draws]() mutable {
            const double draw = draws.front();
            if (draws.size() > 1) draws.pop_front();
            return draw;
        });
    }

    static Texts diary() {
        Texts lines;
        for (const auto& entry : player().allRiJiList) lines.push_back(entry->getInfoString());
        return lines;
    }

    /// The life as it comes back from its slot.
    static std::shared_ptr<GameData> reloaded() {
        auto life = std::make_shared<GameData>();
        life->loadData(player().clone());
        return life;
    }
};

}  // namespace life
