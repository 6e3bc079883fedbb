#pragma once

// The rows that the rules address by number. Every workbook must hold them.

namespace life {

namespace ConfigRow {
constexpr int Gauges = 1;
constexpr int MoneyMenu = 2;
constexpr int RelationsMenu = 3;
constexpr int WorkMenu = 4;
constexpr int LeisureMenu = 5;
}  // namespace ConfigRow

namespace ActivityId {
constexpr int Club = 1;
constexpr int Livestream = 6;
constexpr int TutorJob = 8;
constexpr int ModelJob = 9;
constexpr int GuideJob = 10;
constexpr int WritingJob = 11;
constexpr int DrawingJob = 12;
constexpr int FameJob = 13;
constexpr int WitsJob = 16;
constexpr int Mba = 33;
constexpr int CloseBusiness = 39;
constexpr int Overtime = 40;
constexpr int Funeral = 41;
constexpr int Bar = 50;
constexpr int Gathering = 57;
constexpr int HaveChild = 101;
constexpr int MiniGame = 102;
constexpr int ChildLesson = 111;
constexpr int ChildOuting = 112;
constexpr int ChildMatchmaking = 113;
constexpr int FirstChildWedding = 114;
constexpr int LastChildWedding = 119;
}  // namespace ActivityId

namespace RoleId {
constexpr int Father = 4;
constexpr int Mother = 5;
constexpr int Child = 12;
}  // namespace RoleId

namespace JobId {
constexpr int Fallback = 1;
}  // namespace JobId

namespace EventId {
constexpr int HomeMoneyShort = 13;
constexpr int Entry = 101;
constexpr int ChildDies = 240;
}  // namespace EventId

namespace MessageId {
constexpr int Pension = 132;
constexpr int Salary = 133;
constexpr int JobLostHomeless = 136;
constexpr int Dismissed = 137;
constexpr int Retired = 138;
constexpr int RetirementWarning = 139;
constexpr int Resigned = 140;
constexpr int RetiredHomeless = 141;
constexpr int OwnerRetiresWithChildren = 142;
constexpr int OwnerRetires = 143;
constexpr int HusbandDied = 148;
constexpr int BusinessClosed = 150;
constexpr int LeastLikedFriend = 195;
constexpr int HomeRepossessed = 508;    ///< the diary's line when the bank sells a home for its arrears
constexpr int HomeSold = 509;           ///< the diary's line when she sells a home of her own
constexpr int LeaseEnded = 510;         ///< the diary's line when a rented home is given up
constexpr int LoanMissed = 600;         ///< the diary's line in the first month that a loan stays unpaid
constexpr int LoanInArrears = 601;      ///< the diary's line while the arrears of a loan grow
constexpr int LoanLastMonth = 602;      ///< the last month of grace of a loan that no home secures
constexpr int MortgageLastMonth = 603;  ///< the last month of grace of a home's loan
constexpr int HomeBoughtAgain = 660;    ///< the diary's line for a home bought when none of the home's own lines fits
constexpr int CarRepossessed = 661;     ///< the diary's line when the bank takes a car for its arrears
constexpr int GrandWedding = 270;
constexpr int FineWedding = 271;
constexpr int SimpleWedding = 272;
constexpr int HusbandSupport = 273;
constexpr int RelationDecayed = 274;
constexpr int AttributeDecayed = 275;
}  // namespace MessageId

namespace MenuId {
constexpr int Work = 4;
constexpr int Rental = 21;
constexpr int Gifts = 26;
constexpr int Investments = 27;
constexpr int Child = 41;
constexpr int Groups = 44;
}  // namespace MenuId

namespace GiftId {
constexpr int FirstShopItem = 41;
constexpr int LastShopItem = 47;
}  // namespace GiftId

namespace SummaryRow {
constexpr int First = 1;
constexpr int Last = 10;
}  // namespace SummaryRow

namespace SalaryRow {
constexpr int LargeCommission = 4;
constexpr int SmallCommission = 8;
constexpr int NoSeniority = 21;
}  // namespace SalaryRow

namespace TalkRow {
constexpr int First = 1;
constexpr int Spoilt = 21;  ///< of a child who is much loved and little taught
constexpr int Last = 30;
}  // namespace TalkRow

namespace AchievementId {
constexpr int FirstOfSecondGroup = 1;
constexpr int LastOfSecondGroup = 21;
constexpr int FirstOfCouponGroup = 23;
constexpr int LastOfCouponGroup = 39;
constexpr int FirstHome = 41;
constexpr int LastHome = 50;
constexpr int FirstCar = 61;
constexpr int LastCar = 64;
}  // namespace AchievementId

namespace QuestionRow {
constexpr int First = 1;
constexpr int Last = 106;
}  // namespace QuestionRow

}  // namespace life
