#pragma once

#include "tools/autoplay/Chance.h"

// What the simulated players choose, and how often: every figure that tunes them is here. A share is a chance from 0
// to 1; a worth is in the units of Wants, where an ordinary point of a skill is worth about 1.
namespace autoplay::weights {

// Any player.

/// The share of her savings that the wedding may cost, when she has no temperament of her own.
constexpr double kPlainWeddingBudget = 0.5;
/// The shares of a child's event in which the third answer, or else the first, is taken; otherwise the second.
constexpr double kChildsThirdAnswer = 0.1;
constexpr double kChildsFirstAnswer = 0.5;
/// A board of the gem game scores this many times its score factor.
constexpr Span kGemScore{1.3, 2.7};

// The idle player, who only ends the months.

/// The share of yes/no events that she accepts, and of questions that she answers right.
constexpr double kIdleAccepts = 0.5;
constexpr double kIdleGuessesRight = 0.5;

// The wanderer, who taps at random.

/// The pages that she opens in a month, at most.
constexpr int kWandererTriesAMonth = 8;
/// She stops tapping for the month below this stamina.
constexpr int kWandererLeastStamina = 5;
/// The share of the rash rows (borrowing, giving up her work or her lease) that she taps after all.
constexpr double kWandererRashness = 0.03;
/// The share of advert offers that she takes up, and of leases that she renews.
constexpr double kWandererWatchesAdvert = 0.5;
constexpr double kWandererRenewsLease = 0.9;
/// In December, after her shopping: she switches between the ordinary life and high society.
constexpr double kWandererClimbs = 0.2;
/// How she answers a confirmation: no, else the second way, else the first.
constexpr double kWandererRefuses = 0.1;
constexpr double kWandererTakesSecondWay = 0.15;
/// In a friend's window: she sells one of his gifts, or asks her husband for a child, rather than going on a date.
constexpr double kWandererSellsAGift = 0.1;
constexpr double kWandererWantsAChild = 0.2;

// The careful player's temperament, drawn once for each life. The ambitious ones are the career and business players.

/// Her first job is one that takes a graduate of this age.
constexpr int kGraduateAge = 23;
/// A career player plans a second, better paid job; a family player plans a business.
constexpr double kPlansAStepUp = 0.7;
constexpr double kFamilyPlansABusiness = 0.2;
/// The achievements whose conditions she sets her heart on.
constexpr int kDreams = 2;
/// How much she minds spending, and how much she cares for people: see Temperament.
constexpr Span kAmbitiousThrift{2, 3.5};
constexpr Span kThrift{1, 2.5};
constexpr Span kAmbitiousWarmth{0.5, 1.5};
constexpr Span kWarmth{1.5, 3};
/// The share of players who love comfort, and how much: see Temperament::loveOfComfort.
constexpr double kLovesComfort = 0.15;
constexpr Span kLoveOfComfort{0.1, 0.3};
/// Tenths of a home factor in a whole one, the unit of the love of comfort.
constexpr double kTenthsInAFactor = 10;
/// The share of players who watch no advert at all; the others take up this share of the offers.
constexpr double kWatchesNoAdvert = 0.5;
constexpr Span kPatienceForAdverts{0.3, 1};
/// The age from which another man than her dream will do.
constexpr WholeSpan kSettlesAt{28, 35};
/// She takes her first husband for granted.
constexpr double kAmbitiousNeglectsMarriage = 0.25;
constexpr double kNeglectsMarriage = 0.05;
/// How many children she wants.
constexpr WholeSpan kAmbitiousChildrenWanted{0, 2};
constexpr WholeSpan kChildrenWanted{1, 4};
/// The share of her savings that her wedding may cost.
constexpr Span kWeddingBudget{0.2, 1};
/// An ambitious player dreams of a husband this often; the others always do.
constexpr double kAmbitiousDreamsOfAHusband = 0.7;

// What the careful player wants.

struct Step {
    double below;
    double worth;
};
/// What a point of health or mood is worth, below each level.
constexpr Step kWorthOfHealth[] = {{30, 20}, {50, 8}, {70, 3}, {88, 1}, {101, 0.3}};
constexpr Step kWorthOfMood[] = {{25, 20}, {45, 8}, {60, 2.5}, {80, 0.8}, {101, 0.2}};
/// From this worth of a vital point on, she spends her reserve too.
constexpr double kWorthInAnEmergency = 8;
/// A unit of money is worth this, times her thrift, over how easily money comes: the sum of a base, a share of her pay
/// and a share of her savings. It is worth the second figure times more while her savings are below her reserve.
constexpr double kWorthOfMoney = 8;
constexpr double kWorthOfMoneyBelowReserve = 3;
constexpr double kEaseOfMoney = 1200;
constexpr double kEaseFromPay = 0.3;
constexpr double kEaseFromSavings = 0.005;
/// Charm, until it reaches the second figure.
constexpr double kWorthOfCharm = 0.6;
constexpr double kEnoughCharm = 90;
/// Intelligence and emotional intelligence.
constexpr double kWorthOfASkill = 1;
/// Popularity is worth this over the sum of a base and a share of the popularity that she has.
constexpr double kWorthOfPopularity = 3;
constexpr double kPopularityBase = 500;
constexpr double kPopularityShare = 0.02;
/// Prestige, in high society and outside it.
constexpr double kWorthOfPrestigeInSociety = 0.005;
constexpr double kWorthOfPrestige = 0.002;
/// The share of its weight in her pay that a skill of her work is worth.
constexpr double kAmbitiousWorthOfWorkSkills = 0.35;
constexpr double kWorthOfWorkSkills = 0.2;
/// A condition of the next step of her career, and of what teaches its skills.
constexpr double kWorthOfAGoal = 3;
constexpr double kWorthOfADream = 1.5;
/// For doing something that she has not yet done this year.
constexpr double kWorthOfAChange = 2;
/// Each run in a year takes this much off the next one's appeal.
constexpr double kBoredom = 0.2;
/// The worth of an activity is multiplied by a mood drawn from here, and divided by its stamina, which counts as no
/// less than the second figure.
constexpr Span kMoodiness{0.6, 1.4};
constexpr int kLeastStaminaCounted = 5;
/// The share of months in which she tries something new, which costs no more than the second share of her savings.
constexpr double kWhim = 0.06;
constexpr double kMostOfSavingsForAWhim = 0.1;
/// The most activities that she looks for in a month.
constexpr int kMostTriesAMonth = 14;
/// About what a date does for the mood.
constexpr double kMoodOfADate = 5;

// How the careful player answers.

/// The share of events that she accepts when what they give is worth their cost to her, and when it is not.
constexpr double kAcceptsAGain = 0.9;
constexpr double kAcceptsALoss = 0.5;
/// The share of divorces that she accepts, and of questions that she answers right.
constexpr double kAcceptsADivorce = 0.3;
constexpr double kGuessesRight = 0.75;

// The careful player's work and money.

/// Every so many months she sees to her belongings, trades her homes up, buys property and lives in high society.
constexpr int kMonthsBetweenReviews = 3;
/// Of her pay until the rent is due, the share that she counts on for it.
constexpr double kPayCountedOnForRent = 0.5;

/// From the first age she keeps the cheapest rent in her reserve; from the second she rents a home.
constexpr int kStartsSavingForRent = 21;
constexpr int kMovesOut = 22;
/// From this age a first home comes before saving for a business.
constexpr int kWantsHerOwnHome = 32;
/// She takes out no mortgage from this age.
constexpr int kTooOldForAMortgage = 55;
/// The most of her pay that the monthly instalments may take.
constexpr double kMostOfIncomeForInstalments = 0.5;
/// The months of instalments that her reserve holds, and that a loan must cover beyond what she borrows it for.
constexpr int kInstalmentsInReserve = 2;
/// She changes to the job of her plan even when it starts at only this share of her pay.
constexpr double kBearablePayCut = 0.75;
/// An ambitious employee who feels stronger than this works overtime, in this share of the months.
constexpr double kStrongHealth = 80;
constexpr double kStrongMood = 70;
constexpr double kWorksOvertime = 0.2;
/// The gain in home factor that is worth the agent's fee.
constexpr double kStepWorthMoving = 0.075;
/// Luxuries wait until the savings are this many times their price.
constexpr double kLuxuryMargin = 6;
/// The share of reviews in which she buys a better car that she can well afford.
constexpr double kBuysABetterCar = 0.1;
/// Without work she sells something once her savings are less than this over the next instalments.
constexpr double kLeastCash = 1000;
/// An investment is taken up in a review with its chance of success divided by this.
constexpr double kInvestmentCaution = 5;

// The careful player's people.

/// For her husband while he is cool, and for the conditions of the proposal that she hopes for.
constexpr double kWorthOfCourting = 3;
/// A relationship below this needs looking after; at the second it is as good as it need be.
constexpr double kCoolRelationship = 50;
constexpr double kWarmRelationship = 90;
/// Times her warmth: what a point of relationship is worth with a suitor other than her love, and with anyone else;
/// so many times that below a cool relationship; and with her love, on top.
constexpr double kCareForASuitor = 0.15;
constexpr double kCareForAFriend = 0.4;
constexpr double kCareWhenCool = 2;
constexpr double kCareForHerLove = 0.5;
/// Times her warmth: the share of months in which she calls on each friend. Her love she calls on every month.
constexpr double kCallsOnAFriend = 0.05;
/// She lets no friend go longer than this without a call.
constexpr int kMostMonthsWithoutACall = 9;
/// From this age on her husband is asked for a child, in this share of her calls.
constexpr int kFirstTriesForAChild = 25;
constexpr double kAsksForAChild = 0.1;
/// She asks for a child only after so many months of her marriage, and for another once her youngest is so old.
constexpr int kMonthsWedBeforeAChild = 10;
constexpr double kYearsBetweenChildren = 2;
/// The months from one date to the next, drawn afresh after each: with the man whom she is courting, with her husband,
/// with a woman friend (a friendship cools after two years without one), and with a man while she courts none.
constexpr WholeSpan kMonthsBetweenCourtingDates{3, 5};
constexpr WholeSpan kMonthsBetweenDatesWithHerHusband{5, 9};
constexpr WholeSpan kMonthsBetweenDatesWithAFriend{12, 22};
constexpr WholeSpan kMonthsBetweenDatesWithASuitor{18, 36};
/// From this age she goes out with no man but the one whom she courts or has married; from the second she courts
/// nobody.
constexpr int kLastAgeForSuitors = 50;
constexpr int kLastAgeForCourting = 75;
/// She gives up on a man whom she settled on when he has not asked her in so many months.
constexpr int kMonthsOfCourtingInVain = 60;
/// After a death among her family and friends she goes out with nobody in that month and the next ones, so many in all.
constexpr int kMonthsOfMourning = 3;
/// The most dates that she goes on in a month.
constexpr int kMostDatesAMonth = 1;
/// For so many months after a marriage ends, by a divorce or a death, she goes out with no man.
constexpr int kMonthsAloneAfterAMarriage = 12;
/// She spends no time on her children while a point of health is worth more than this to her.
constexpr double kSelfBeforeChildren = 3;
/// Times her warmth: the share of months in which she visits one of her children, when young and when grown.
constexpr double kVisitsAYoungChild = 0.3;
constexpr double kVisitsAGrownChild = 0.08;
/// On a visit: she pays for a young child's lesson, or arranges a grown child's match from this age.
constexpr double kPaysForALesson = 0.6;
constexpr double kArrangesAMatch = 0.7;
constexpr int kChildOldEnoughToMarry = 24;

}  // namespace autoplay::weights
