/*
 * Writes straight into the live game data, so that a life stands at a chosen point without being
 * played there. The player's own attributes go through setValue, which also tells the screen;
 * people join the shared role list through know, on which husband and child build.
 */
#include "tests/support/LifeSetup.h"

#include <stdexcept>

#include "life/records/FriendParameter.h"
#include "life/records/Rows.h"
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
    // The source replaces the usual draws until another is set. A chance of 0.99 fails against the
    // draw 0.999, while a certainty of 1 still passes.
    runtime::Random::instance().setSource([] { return 0.999; });
}

Person know(int role, int relationship) {
    Person person = life::FriendParameter::getData(role);
    life::gameData().roleList.push_back(person);
    // The relationship is kept among the player's attributes, under the person's own index, so for
    // somebody who is no friend the argument has no effect.
    if (person->isFriend()) setValue(person->getType8(), relationship);
    return person;
}

Person husband() {
    Person man = know(kMan, 70);
    man->addMary();
    // The broadcast inside know came before addMary, so this change needs one of its own.
    life::broadcastStateChange();
    return man;
}

Person child(int sex, int age) {
    Person born = know(life::RoleId::Child);
    born->setSXValue(life::Attr::Sex, sex);
    born->initYear -= age;
    // Comes last, so that it sees both the sex and the shifted year.
    born->upData();
    return born;
}

int findActivity(int type, const std::function<bool(const life::WrokParameter&)>& fits) {
    // Ids run from 1 to one below the row count: with 10 rows, 1 to 9 are tried.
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
