#pragma once

// The values that the type, kind and flag columns of the workbook can hold.

namespace life {

namespace AttrKind {
constexpr int Vital = 1;  ///< ends the life below 1
constexpr int YesNo = 2;
constexpr int Decaying = 3;
}  // namespace AttrKind

namespace ActivityType {
constexpr int FriendList = 2;
constexpr int SubMenu = 3;
constexpr int Gift = 4;
constexpr int Plain = 5;
constexpr int GameOfChance = 6;
constexpr int Rental = 11;
constexpr int OtherRental = 12;
constexpr int Property = 21;  ///< a home or a car
constexpr int Loan = 31;
constexpr int Tiring = 101;
constexpr int Date = 201;
constexpr int Single = 401;  ///< overtime, the funeral, the gathering and the like
constexpr int Course = 501;
constexpr int PartTime = 601;
constexpr int Job = 701;
constexpr int Business = 801;
constexpr int Group = 802;
constexpr int Investment = 803;
constexpr int Inert = 1001;
constexpr int MiniGame = 1005;
}  // namespace ActivityType

namespace ActivityResult {
constexpr int OwnedCopy = 1;
constexpr int Chain = 2;
}  // namespace ActivityResult

/// The flag column of a property.
namespace PropertyKind {
constexpr int Car = 1;
constexpr int Home = 2;
}  // namespace PropertyKind

/// The icons of the dates that a married player must confirm.
namespace DateKind {
constexpr int Long = 7;
constexpr int Longest = 8;
}  // namespace DateKind

namespace RoleSex {
constexpr int Male = 1;
constexpr int Female = 2;
}  // namespace RoleSex

namespace RoleKind {
constexpr int Parent = 1;
constexpr int Child = 2;
constexpr int Friend = 3;
}  // namespace RoleKind

namespace ChildSex {
constexpr int Son = 1;
constexpr int Daughter = 2;
}  // namespace ChildSex

/// A cast member's `mary`.
namespace Marriage {
constexpr int Never = 0;
constexpr int Married = 1;
constexpr int Divorced = 2;
constexpr int Widowed = 3;
}  // namespace Marriage

namespace EventType {
constexpr int Yearly = 2;
constexpr int Monthly = 3;  ///< or triggered by an activity or a message
constexpr int Fallback = 4;
constexpr int Child = 5;
constexpr int Repeatable = 31;
constexpr int Proposal = 101;
constexpr int Divorce = 102;
constexpr int DivorceWithRescue = 103;
constexpr int Boyfriend = 301;
}  // namespace EventType

namespace EventForm {
constexpr int YesNo = 1;
constexpr int Choice = 2;
constexpr int Result = 3;
constexpr int AdvertOffer = 4;
}  // namespace EventForm

namespace EventOutcome {
constexpr int EndsLife = 1;
constexpr int OnPlayer = 2;  ///< a child's event whose awards go to the player
}  // namespace EventOutcome

/// An event's month column when it holds no month: the age column then holds an age and a month.
namespace EventMonth {
constexpr int ExactDate = 0;
constexpr int ExactDateInMonthsRun = 10001;  ///< for monthly and repeatable events alone
}  // namespace EventMonth

namespace EventAdvert {
constexpr int None = 0;
constexpr int DoubleGains = 1;
constexpr int CutLoss = 2;
constexpr int RescueMarriage = 4;
}  // namespace EventAdvert

/// The argument of EventParameter::addUserSX.
namespace EventChoice {
constexpr int Right = 0;
constexpr int Wrong = 2;
}  // namespace EventChoice

namespace EventSound {
constexpr int BadNews = 1;
constexpr int GoodNews = 2;
}  // namespace EventSound

/// The pass that is testing events: AEventManage::runType, and an event's trigger column.
namespace RunType {
constexpr int Month = 0;
constexpr int AfterActivity = 2;
constexpr int AfterMessage = 6;
constexpr int Characters = 10001;
}  // namespace RunType

namespace MessageType {
constexpr int Plain = 0;
constexpr int ByMarriageAndAge = 1;
constexpr int ByOutcome = 2;
constexpr int DiaryOnly = 3;
constexpr int Notice = 4;
constexpr int Conditional = 5;
constexpr int QuietConditional = 6;
constexpr int Date = 201;
constexpr int ByRelation = 202;
constexpr int RelationDecay = 301;
constexpr int AttributeDecay = 302;
constexpr int PartTime = 601;
}  // namespace MessageType

namespace MessageFamily {
constexpr int Birth = 2;
}  // namespace MessageFamily

namespace MenuType {
constexpr int Activities = 2;
constexpr int OwnedItems = 3;
constexpr int Gifts = 4;
constexpr int Friend = 201;
constexpr int Child = 202;
}  // namespace MenuType

/// Any other kind is a gift to sell.
namespace GiftKind {
constexpr int Trial = 1;
constexpr int Pack = 2;
constexpr int Usable = 3;
}  // namespace GiftKind

namespace SummaryKind {
constexpr int ByGirlfriends = 8;
constexpr int ByMarriages = 9;
constexpr int ByAssets = 10;
}  // namespace SummaryKind

namespace AchievementKind {
constexpr int Conditions = 1;
constexpr int OwnedItem = 3;
}  // namespace AchievementKind

/// GameData::gameModel.
namespace GameMode {
constexpr int Ordinary = 1;
constexpr int HighSociety = 2;
}  // namespace GameMode

/// GameData::wrokIDType.
namespace WorkKind {
constexpr int Employee = 0;
constexpr int Owner = 1;
}  // namespace WorkKind

/// The `state` of an owned home, car or loan.
namespace OwnedState {
constexpr int Paid = 0;
constexpr int OnLoan = 1;
}  // namespace OwnedState

/// The button that closed a yes/no window.
namespace Answer {
constexpr int No = 0;
constexpr int Ok = 1;
constexpr int SecondOk = 2;
constexpr int ThirdOk = 3;
}  // namespace Answer

}  // namespace life
