#include "tests/support/LifeSetup.h"

#include <stdexcept>

#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/Shared.h"
#include "runtime/core/Random.h"

namespace support {

double valueOf(int attribute) { return life::gameData().getSXValue(attribute); }

void setValue(int attribute, double value) {
    life::gameData().setSXValue(attribute, value);
    life::broadcastStateChange();
}

void setDate(int age, int month) {
    life::gameData().year = age;
    life::gameData().month = month;
    setValue(life::Attr::Age, age);
}

void withoutLuck() {
    runtime::Random::instance().setSource([] { return 0.999; });
}

int findActivity(int type, const std::function<bool(const life::WrokParameter&)>& fits) {
    for (int id = 1, rows = life::WrokParameter().getRows(); id < rows; ++id) {
        const life::WrokParameter activity(id);
        if (activity.isType(type) && (!fits || fits(activity))) return id;
    }
    throw std::runtime_error("the workbook has no such activity of type " + std::to_string(type));
}

int findOpenActivity(int type) {
    return findActivity(type, [](const auto& activity) { return !activity.isSheet(life::ActivityCol::Requirements); });
}

}  // namespace support
