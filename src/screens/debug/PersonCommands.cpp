/*
 * Builds rows of labelled buttons that act directly on one person's record, for the windows of a
 * parent, a friend and a child. Each command about a person holds its own shared pointer to the
 * record, which therefore lives at least as long as the command. The bars share the helpers that
 * print a person and change the relation, and hand their finished list to addDebugBar, which puts
 * it in the window.
 */
#include "screens/debug/PersonCommands.h"

#include "framework/log/DebugManage.h"
#include "life/managers/TestManage.h"
#include "life/records/FriendParameter.h"
#include "life/state/Shared.h"
#include "life/state/SystemData.h"
#include "screens/debug/DebugBar.h"

namespace screens {
namespace {

namespace Attr = life::Attr;
using Person = std::shared_ptr<life::FriendParameter>;

constexpr runtime::Point kBarPlace{0, 50};
constexpr runtime::Point kChildBarPlace{0, 60};
/// What one press of a command that raises or lowers something changes.
constexpr int kStep = 10;
// An amount to add, not a value to set: it goes through addRelation just as a step does.
constexpr int kFullRelation = 100;

DebugCommand dump(const Person& person) {
    return {"基础信息", [person] { framework::DebugManage::addLoggerView(person->getInfo3()); }};
}

// A negative amount lowers the relation: the minus commands pass -kStep, so one press calls
// addGXValue1(-10). The pointer is captured by value because the command runs long after this call
// has returned.
std::function<void()> addRelation(const Person& person, int amount) {
    return [person, amount] { person->addGXValue1(amount); };
}

}  // namespace

void addParentDebugBar(framework::ViewContainer& window) {
    const Person parent = life::systemData().myFriendParameter;
    // There may be no such person, or one who is not a parent; the window then gets no bar at all.
    if (!parent || !parent->isFatherMother()) return;
    addDebugBar(window,
                {dump(parent),
                 {"死亡", [parent] { parent->addOver(); }},
                 {"复活", [parent] { parent->addNoOver(); }},
                 {"关系+", addRelation(parent, kStep)},
                 {"关系-", addRelation(parent, -kStep)}},
                kBarPlace);
}

void addFriendDebugBar(framework::ViewContainer& window, const Person& person) {
    addDebugBar(window,
                {dump(person),
                 {"+关系", addRelation(person, kStep)},
                 {"-关系", addRelation(person, -kStep)},
                 {"关系100", addRelation(person, kFullRelation)},
                 {"结婚", [person] { person->addMary(); }},
                 {"离婚", [person] { person->addNoMary(); }},
                 {"未婚", {}},
                 {"求婚", [] { life::TestManage::instance().addMary(); }},
                 {"礼物", [person] { person->addGiftAward(); }},
                 {"死", [person] { person->addOver(); }},
                 {"活", [person] { person->addNoOver(); }}},
                kBarPlace);
}

// Here the command that revives writes 0 to the Dead attribute, where the other two bars call
// addNoOver.
void addChildDebugBar(framework::ViewContainer& window, const Person& child) {
    // The outer lambda may borrow child by reference, since it runs only while the list below is
    // built. The command it returns outlives this call, so it copies the pointer.
    // raise(Attr::Intelligence) gives a command that calls addSX with that attribute and 10.
    const auto raise = [&child](int attribute) { return [child, attribute] { child->addSX(attribute, kStep); }; };
    addDebugBar(window,
                {dump(child),
                 {"智力+", raise(Attr::Intelligence)},
                 {"情商+", raise(Attr::EmotionalIntelligence)},
                 {"结婚意向+", raise(Attr::WishToMarry)},
                 {"关系+", addRelation(child, kStep)},
                 {"关系-", addRelation(child, -kStep)},
                 {"结婚", [child] { child->addMary(); }},
                 {"死", [child] { child->addOver(); }},
                 {"活", [child] { child->setSXValue(Attr::Dead, 0); }}},
                kChildBarPlace);
}

}  // namespace screens
