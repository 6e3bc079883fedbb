#pragma once

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "tools/autoplay/Offers.h"
#include "tools/autoplay/Player.h"
#include "tools/autoplay/Temperament.h"
#include "tools/autoplay/Wants.h"

namespace autoplay {

/// A careful player. She knows no row by its id but reads each activity's terms, so she follows the workbook as it is
/// tuned. Each month she first settles the large matters, then spends her stamina on what is worth most to her.
class Planner : public Player {
public:
    Planner(Strategy strategy, life::HeadlessGame& game) : Player(game), temperament_(strategy) {}

    void spendMonth() override;

    bool accepts(const life::EventParameter& event) override;
    bool guessesRight() override;
    bool watchesAdvert() override;
    bool renewsLease() override;
    double weddingBudget() override { return temperament_.weddingBudget; }
    /// She would not be asked, since she sees no other man alone.
    bool keepsADateWhileMarried() override { return false; }

private:
    using Person = std::shared_ptr<life::FriendParameter>;

    // Everyday life (Planner.cpp).
    void refreshOffers();
    std::vector<Offer*> offersOfType(int type);
    void weighWants();
    double worthOf(const Offer& offer) const;
    bool mayChoose(const Offer& offer) const;
    void followAWhim();
    void spendStamina();
    bool perform(Offer& offer, int answer = life::Answer::Ok);

    // Work and money (PlannerMoney.cpp).
    static double savings();
    static double income();
    /// What must stay in the bank for the rent and the instalments to come.
    double reserve();
    /// The job or business that she is working towards; 0 when her plan is done.
    int careerGoal();
    Offer* bestRental();
    void findAHome();
    void buyProperty();
    void tradeUp();
    void manageBelongings();
    /// Answers the dialog of something that she owns.
    void dealWith(const std::shared_ptr<life::WrokParameter>& item, int answer);
    void findWork();
    void borrow(double amount);
    void takeUp(Offer& work);
    void liveInHighSociety();

    // People (PlannerPeople.cpp).
    /// The husband, or else the man she is courting.
    Person beloved() const;
    bool isNeglected(const life::FriendParameter& character) const;
    void weighPeople();
    void keepInTouch();
    void raiseChildren();
    /// Goes on a date with someone whom it is time to see, choosing the outing by what it is worth to her.
    void goOut();
    bool goOnDate(const Offer& date);
    /// She would see this friend on a date now: it is not too soon, and it wrongs no marriage.
    bool mayDate(const life::FriendParameter& partner) const;
    /// The months from a date with this friend to the next; none when she should not see him alone.
    WholeSpan waitAfterADate(const life::FriendParameter& partner) const;
    /// Notes the deaths and the marriages that ended in the month just past, and the man whom she has settled on.
    void notePeople();
    static Person closestSuitor(const std::set<int>& besides = {});

    const Temperament temperament_;
    std::size_t careerStep_ = 0;
    std::vector<Offer> offers_;
    /// The age, the mode and the size of the cast that the offers were listed for.
    std::tuple<int, int, std::size_t> listedFor_;
    double reserve_ = 0;
    Wants wants_;
    /// By role: the month of her life from which she would date them again, the month in which a husband left, and the
    /// month of her latest call.
    std::map<int, int> nextDate_;
    std::map<int, int> divorcedAt_;
    std::map<int, int> lastCalled_;
    /// The month in which she first called on each man as her husband.
    std::map<int, int> wedSince_;
    /// The husbands who have left her or died, and the month in which the latest of those marriages ended.
    std::set<int> endedMarriages_;
    int marriageEndedAt_ = 0;
    /// The man whom she has settled on when her dream is out of reach, since when, and those whom she gave up on.
    int chosenLove_ = 0;
    int courtingSince_ = 0;
    std::set<int> givenUp_;
    /// The dead whom she knows of, and the month until which she mourns the latest.
    std::set<int> mourned_;
    int mourningUntil_ = 0;
    /// The month of her life of her latest dates, and how many she went on in it.
    std::pair<int, int> datesInMonth_;
};

}  // namespace autoplay
