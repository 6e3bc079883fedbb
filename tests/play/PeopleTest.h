#pragma once

#include "life/managers/RoleManage.h"
#include "life/records/Rows.h"
#include "tests/support/PlayTest.h"

namespace support {

/// A life in which the player knows somebody.
class PeopleTest : public PlayTest {
protected:
    using Person = std::shared_ptr<life::FriendParameter>;

    static constexpr int kMan = 1;
    static constexpr int kWoman = 11;

    /// A member of the cast who has been there all along.
    static Person know(int role, int relationship = 50) {
        const Person person = life::FriendParameter::getData(role);
        life::gameData().roleList.push_back(person);
        if (person->isFriend()) setValue(person->getType8(), relationship);
        return person;
    }

    static Person husband() {
        const Person man = know(kMan, 70);
        man->addMary();
        life::broadcastStateChange();
        return man;
    }

    static Person child(int sex, int age) {
        const Person born = know(life::RoleId::Child);
        born->setSXValue(life::Attr::Sex, sex);
        born->initYear -= age;
        born->upData();
        return born;
    }

    /// From the status screen into the person's window.
    void visit(const Person& person) const {
        press("onFriend");
        dismissUntil("Win1UI");
        pressRow(person->isChild() ? person->isBoy() ? "儿子" : "女儿" : person->getName1());
    }
};

}  // namespace support
