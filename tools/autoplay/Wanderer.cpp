/*
 * Plays a month by opening random pages, tapping random rows and answering whatever window comes
 * up. spendMonth opens a page, tapAnyRow goes down through the lists that follow, and the
 * pressAnyButton overloads handle a friend's or a child's window left on top. After each page the
 * hands return to the status screen, where the next one starts. December adds shopping and perhaps
 * a switch of society.
 */
#include "tools/autoplay/Wanderer.h"

#include "life/actions/GiftActions.h"
#include "life/actions/StatusActions.h"
#include "life/managers/CJManage.h"
#include "life/managers/StoreManage.h"
#include "life/records/CJParameter.h"
#include "life/records/GiftParameter.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"

namespace autoplay {
namespace {

using namespace life;
using namespace weights;

/// Borrowing, and giving up her work or her lease. Taken as often as any other row, these end every life by 25.
bool isRash(const ParameterSheet& row) {
    const auto* activity = dynamic_cast<const WrokParameter*>(&row);
    if (!activity) return false;
    const GameData& life = gameData();
    return activity->id == life.wrokID || (activity->isBuyHomeType() && life.getItemData(activity->id)) ||
           (activity->isType(ActivityType::Loan) && activity->isBag == 0);
}

}  // namespace

void Wanderer::spendMonth() {
    // Each page comes up as often as it stands here.
    static const std::vector kButtons{StatusActions::onGame,   StatusActions::onGame,   StatusActions::onGame,
                                      StatusActions::onFriend, StatusActions::onFriend, StatusActions::onWrok,
                                      StatusActions::onWrok,   StatusActions::onGold};
    // Stamina is read anew before each page. A month that begins below the least stamina opens no
    // page, but December's shopping still takes place.
    for (int tries = 0; tries < kWandererTriesAMonth && gameData().getSXValue(Attr::Stamina) >= kWandererLeastStamina;
         ++tries) {
        // A page that can't be followed ends the whole month, December's shopping included.
        if (!hands.follow({anyOf(kButtons), {}})) return;
        hands.settle();
        tapAnyRow();
        hands.backToStatusScreen();
    }
    if (hands.isLifeOver() || gameData().month != Month::December) return;
    goShopping();
    if (chance(kWandererClimbs)) StatusActions::onModel();
    hands.backToStatusScreen();
}

void Wanderer::tapAnyRow() {
    for (auto list = hands.top<ListWindow>(); list && !list->rows.empty();) {
        const auto row = anyOf(list->rows);
        // Charity rows go straight to the offer, past the rashness test and the confirmation
        // below.
        if (list->kind == ListWindow::Rows::Charity) {
            return GiftActions::offerToCharity(std::static_pointer_cast<GiftParameter>(row));
        }
        if (!Hands::takesTaps(*row)) return;
        if (isRash(*row) && !chance(kWandererRashness)) return;
        hands.tap(row);
        const auto next = hands.top<ListWindow>();
        // The same list still on top means that the tap opened no further one. Ending the loop
        // here keeps her from tapping it again and again.
        list = next == list ? nullptr : next;
    }
    // The second share applies only to what the first leaves: 10% no, 0.9 times 0.15 or 13.5% the
    // second way, and 76.5% the first.
    hands.confirm(chance(kWandererRefuses)          ? Answer::No
                  : chance(kWandererTakesSecondWay) ? Answer::SecondOk
                                                    : Answer::Ok);
    if (const auto window = hands.top<FriendWindow>()) pressAnyButton(*window);
    if (const auto window = hands.top<ChildWindow>()) pressAnyButton(*window);
}

void Wanderer::pressAnyButton(FriendWindow& window) {
    if (window.canChat() && window.onChat()) {
        const ChatQuiz quiz;
        if (!quiz.questions.empty()) quiz.ask(anyOf(quiz.questions));
    }
    hands.settle();
    if (window.canSendMessage()) window.onOK();
    hands.settle();
    if (hands.isLifeOver()) return;
    // A chat and a message can both happen in one visit, but selling a gift, asking for a child
    // and going on a date exclude one another. When onGift fails, she goes on to the choices
    // below.
    if (chance(kWandererSellsAGift) && window.onGift()) return GiftActions::offerToSell(anyOf(window.myData->giftList));
    hands.settle();
    if (!window.canDate()) return;
    if (window.isHusband() && chance(kWandererWantsAChild)) return window.onAddChild();
    window.onDate(runtime::randomBelow(FriendVisit::kDates));
}

void Wanderer::pressAnyButton(ChildWindow& window) {
    // Each button is equally likely, one time in five.
    static const std::vector kButtons{&ChildVisit::onM1, &ChildVisit::onM2, &ChildVisit::onM3, &ChildVisit::onChat,
                                      &ChildVisit::onOK};
    if (!window.myData->isDead()) (window.*anyOf(kButtons))();
}

void Wanderer::goShopping() {
    CJManage& coupons = CJManage::instance();
    for (const auto& achievement : coupons.getCouponList()) {
        if (coupons.markForCoupon(*achievement)) coupons.takeCoupon(achievement->id);
    }
    StoreManage::instance().addStore1();
    const auto item = std::static_pointer_cast<GiftParameter>(anyOf(hands.top<ListWindow>()->rows));
    // Only a trial item is offered to her; after drawing any other kind she leaves the shop
    // without an offer.
    if (item->getType() == GiftKind::Trial) StoreManage::instance().offer(item);
    hands.backToStatusScreen();
}

}  // namespace autoplay
