/*
 * Flattens the game's menus into a list of offers that a player can compare. It walks the rows of
 * the four menus, goes down through sub-menus and friends' date buttons, and gives each offer the
 * route of ids that leads to it. Costs and effects are read once, when the offer is built, whereas
 * isOpen() asks the live game data on every call. A list therefore stays useful after activities
 * have been run, until the menus themselves change.
 */
#include "tools/autoplay/Offers.h"

#include "life/actions/StatusActions.h"
#include "life/config/SXConfig.h"
#include "life/records/MenuParameter.h"
#include "life/records/MessageParameter.h"
#include "life/state/GameData.h"
#include "tools/autoplay/Weights.h"

namespace autoplay {
namespace {

using namespace life;

/// Sub-menus nest no deeper than this, unless one lists itself.
constexpr std::size_t kLongestRoute = 5;

struct Menu {
    void (*button)();
    MenuList rows;
};

std::vector<Menu> listMenus() {
    const SXConfig& config = SXConfig::instance();
    return {{StatusActions::onGold, config.getMenu1()},
            {StatusActions::onFriend, config.getMenu2()},
            {StatusActions::onWrok, config.getMenu3()},
            {StatusActions::onGame, config.getMenu4()}};
}

// The route starts with the menu row's id and gains one id per level. A sub-menu is entered while
// its route has fewer than five ids, so one at the fourth is opened and its activities end at the
// fifth, while one at the fifth is dropped. This also stops a list that contains itself.
void addActivities(std::vector<Offer>& offers, const std::vector<std::shared_ptr<WrokParameter>>& activities,
                   const Route& list, const MenuParameter& menu) {
    for (const auto& activity : activities) {
        Route route = list;
        route.rows.push_back(activity->id);
        if (activity->isType(ActivityType::SubMenu)) {
            if (route.rows.size() < kLongestRoute) addActivities(offers, activity->getMenuList(), route, menu);
        } else if (activity->isAge(false)) {
            Offer& offer = offers.emplace_back(activity, route);
            if (offer.type != ActivityType::Gift) continue;
            // A gift's effect depends on where it is given: the menu row names the attribute, the
            // gift the amount.
            offer.effects.push_back(DataA::getID_Value(menu.getType5(), static_cast<double>(activity->getValue18())));
        }
    }
}

void addDates(std::vector<Offer>& offers, const std::shared_ptr<FriendParameter>& partner, const Route& window) {
    // The award depends on yhID, so the button is set on a separate record and the real friend
    // keeps his own.
    FriendParameter standIn(partner->id);
    const IdList dates = partner->getYHArray();
    for (int button = 0; button < std::ssize(dates) && button < FriendVisit::kDates; ++button) {
        Offer& date = offers.emplace_back(WrokParameter::getData(dates[button]), window);
        date.partner = partner;
        date.dateButton = standIn.yhID = button;
        date.effects.push_back(standIn.getAward1().front());
        date.effects.push_back(DataA::getID_Value(Attr::Mood, weights::kMoodOfADate));
    }
}

}  // namespace

// The initialisers read `activity`, so it must stay the first member.
Offer::Offer(std::shared_ptr<WrokParameter> record, Route way)
    : activity(std::move(record)),
      route(std::move(way)),
      type(activity->getType()),
      stamina(activity->getUseTL()),
      effects(activity->getSXIDListArray()) {
    // Money becomes the price, stamina has been read already, and other costs turn into negative
    // effects: a cost of 3 becomes an effect of -3.
    for (const DataA& cost : activity->getUseList2()) {
        if (cost.id == Attr::Money) price = cost.value;
        if (cost.id != Attr::Money && cost.id != Attr::Stamina) {
            effects.push_back(DataA::getID_Value(cost.id, -cost.value));
        }
    }
    if (type == ActivityType::Property) price = static_cast<double>(activity->getUseGold());

    if (const IdList messages = activity->getMenuListID(); !messages.empty() && activity->getType10() == 0) {
        for (const DataA& award : MessageParameter(messages.front()).getAwardArr()) effects.push_back(award);
    }
    // Comes after the costs and awards are added, so that their blank entries go too.
    std::erase_if(effects, [](const DataA& item) { return item.isBlank(); });
    if (activity->isSheet(ActivityCol::Requirements)) requirements = activity->getSXID3();
}

// A limit of 0 means no limit; with a limit of 3, the third run closes the offer. Without
// requirements the last test passes.
bool Offer::isOpen() const {
    GameData& life = gameData();
    const int limit = activity->getWrokNum();
    return retryFrom <= life.months && stamina <= life.getSXValue(Attr::Stamina) &&
           (limit == 0 || countOf(life.wrokListID, id()) < limit) &&
           (requirements.empty() || ParameterSheet::isSXListArrayF(requirements));
}

std::vector<Offer> listOffers() {
    std::vector<Offer> offers;
    for (const Menu& menu : listMenus()) {
        for (const auto& row : menu.rows) {
            if (!row->isAge(false)) continue;
            const Route route{menu.button, {row->id}};
            if (row->getType() == MenuType::Activities) addActivities(offers, row->getWrokist(), route, *row);
            if (row->getType() == MenuType::Friend) addDates(offers, row->getFriendParameter(), route);
        }
    }
    return offers;
}

// Searches the configured friend rows without asking about age, unlike listOffers().
int menuRowOf(const FriendParameter& character) {
    for (const int id : SXConfig::instance().friendID) {
        const MenuParameter row(id);
        if (row.getType() == MenuType::Friend && row.getSheetInt(MenuCol::Role) == character.id) return id;
    }
    return 0;
}

// Does not test the row's age either. Callers must look at `button` before they follow the route.
Route routeToMenu(int menuType) {
    for (const Menu& menu : listMenus()) {
        for (const auto& row : menu.rows) {
            if (row->getType() == menuType) return {menu.button, {row->id}};
        }
    }
    return {};
}

}  // namespace autoplay
