#pragma once

// The columns that the records read, sheet by sheet. docs/workbook.md tells what goes into each.

namespace life {

/// Columns that mean the same on most sheets.
namespace Col {
constexpr int Type = 1;
constexpr int Name = 2;
constexpr int Ages = 3;
constexpr int Value = 3;
constexpr int Ids = 4;
constexpr int SubType = 5;
constexpr int Awards = 10;
}  // namespace Col

namespace AttrCol {
constexpr int Kind = 1;
constexpr int Name = 2;
constexpr int Start = 3;
constexpr int Cap = 4;
constexpr int Decay = 7;  ///< months-amount
constexpr int Role = 8;   ///< whose relationship the attribute holds
constexpr int BonusStep = 9;
constexpr int BonusAward = 10;  ///< attribute-amount
constexpr int BonusLimit = 11;
constexpr int Display = 12;  ///< 1 shows the value as an activity's name, and any entry keeps it out of award texts
constexpr int DeathCause = 13;
constexpr int Hidden = 14;  ///< from condition texts
constexpr int ShortfallHint = 15;
}  // namespace AttrCol

namespace ConfigCol {
constexpr int Name = 2;
constexpr int Ids = 3;
}  // namespace ConfigCol

namespace ActivityCol {
constexpr int Type = 1;
constexpr int Name = 2;
constexpr int Ages = 3;
constexpr int Picture = 4;
constexpr int SalaryScale = 5;
constexpr int Costs = 7;
constexpr int FollowUp = 8;  ///< messages, a sub-menu's activities, or the chained activity
constexpr int Skill = 9;
constexpr int Result = 10;
constexpr int TitlePrefix = 11;
constexpr int SpareText = 12;
constexpr int StartText = 13;
constexpr int OffersLoan = 14;
constexpr int LoanYears = 15;
constexpr int Requirements = 16;
constexpr int Amount =
    18;  ///< by type: last age of the price rise, loan, relationship gain, chance, months to maturity
constexpr int Factor = 19;  ///< by type: home factor, car class, partner, follow-up list handed down
constexpr int SpareNumber = 20;
constexpr int Flag = 21;  ///< by type: car or home, paid by advert, two messages, priced like a date, overtime
constexpr int RunLimit = 24;
constexpr int ShowsBar = 25;
constexpr int Text = 28;
constexpr int Awards = 30;
constexpr int SpareList = 31;
constexpr int Skin = 35;
constexpr int Icon = 36;
constexpr int Sound = 37;
}  // namespace ActivityCol

namespace RoleCol {
constexpr int Sex = 1;
constexpr int Name = 2;
constexpr int Kind = 3;
constexpr int AgeOffset = 4;
constexpr int StarSign = 5;
constexpr int Jobs = 6;
constexpr int Pastimes = 7;
constexpr int Relation = 8;
constexpr int Events = 11;
constexpr int Chats = 12;
constexpr int Gifts = 13;
constexpr int Dates = 14;
constexpr int Messages = 15;
constexpr int Proposal = 16;
constexpr int SingleEvents = 17;
constexpr int BusySkin = 20;
constexpr int SupportFactor = 21;
constexpr int RaiseFactor = 22;
constexpr int MarriedEvents = 23;
}  // namespace RoleCol

namespace JobCol {
constexpr int Kind = 1;
constexpr int Name = 2;
constexpr int Ages = 3;
constexpr int Wage = 4;
constexpr int YearlyRise = 5;
constexpr int LastRiseAge = 6;
}  // namespace JobCol

namespace EventCol {
constexpr int Type = 1;
constexpr int Name = 2;
constexpr int Ages = 3;   ///< or age-month of an exact date
constexpr int Month = 4;  ///< or the ids that trigger the event
constexpr int Form = 5;
constexpr int Chance = 6;
constexpr int Trigger = 7;
constexpr int Outcome = 8;
constexpr int Conditions = 9;
constexpr int Awards = 10;
constexpr int Body = 12;
constexpr int Options = 13;
constexpr int Costs = 14;
constexpr int Diary = 15;
constexpr int WrongAwards = 16;
constexpr int RefusalCosts = 18;
constexpr int WrongDiary = 19;
constexpr int Unlocks = 20;
constexpr int ExtraAwards = 21;
constexpr int RunLimit = 22;
constexpr int Advert = 23;
constexpr int YearlyCustom = 25;  ///< 1: a scene that may come every year
constexpr int MarriedRole = 26;
}  // namespace EventCol

namespace MessageCol {
constexpr int Type = 1;
constexpr int Name = 2;
constexpr int Ages = 3;
constexpr int Text = 4;
constexpr int Family = 5;     ///< the marriage state needed, or a birth
constexpr int Condition = 7;  ///< an attribute, or a condition list
constexpr int Range = 8;
constexpr int Outcome = 9;
constexpr int Awards = 10;
constexpr int Diary = 11;
constexpr int OtherText = 12;
constexpr int Question = 17;
constexpr int FollowUp = 18;
constexpr int FollowUpChance = 19;
constexpr int Options = 20;
constexpr int AnswerPoints = 21;
constexpr int DateAward = 22;
constexpr int Skin = 24;
}  // namespace MessageCol

namespace MenuCol {
constexpr int Type = 1;
constexpr int Name = 2;
constexpr int Ages = 3;
constexpr int Activities = 4;
constexpr int Relation = 5;
constexpr int NeededAttribute = 6;
constexpr int NeededAmount = 7;
constexpr int Picture = 8;
constexpr int NeededText = 9;
constexpr int Role = 11;
constexpr int ShownAttribute = 12;
constexpr int NeedsRole = 13;
constexpr int Order = 14;
constexpr int HighSociety = 16;
}  // namespace MenuCol

namespace ChatCol {
constexpr int Sex = 1;
constexpr int FirstLine = 4;
constexpr int LaterLine = 5;
constexpr int Hours = 6;
constexpr int Relation = 8;
}  // namespace ChatCol

namespace GiftCol {
constexpr int Kind = 1;
constexpr int Name = 2;
constexpr int Price = 3;
constexpr int Awards = 4;
constexpr int Costs = 5;
constexpr int TrialAttribute = 6;
constexpr int Product = 7;  ///< a pack's product number, or 1 on a trial that counts towards the limit
constexpr int Description = 8;
constexpr int Picture = 9;
}  // namespace GiftCol

namespace SummaryCol {
constexpr int Kind = 1;
constexpr int Text = 2;
constexpr int Shown = 4;
}  // namespace SummaryCol

namespace SalaryCol {
constexpr int Name = 2;
constexpr int FirstReviewAge = 3;
constexpr int FirstDismissal = 4;
constexpr int SecondReviewAge = 5;
constexpr int SecondDismissal = 6;
constexpr int EarlyRetirementAge = 7;
constexpr int EarlyRetirement = 8;
constexpr int RetirementAge = 9;
constexpr int Weights = 11;
constexpr int Base = 13;
constexpr int Growth = 14;
constexpr int OtherWeights = 15;
constexpr int RelatedJob = 16;
constexpr int Cap = 17;
}  // namespace SalaryCol

/// Both talk sheets: the children's and the husband's.
namespace TalkCol {
constexpr int Used = 1;
constexpr int Ages = 3;
constexpr int Line = 4;
constexpr int Conditions = 5;
}  // namespace TalkCol

namespace AchievementCol {
constexpr int Kind = 1;
constexpr int Name = 2;
constexpr int Lasting = 3;
constexpr int Goal = 4;  ///< a condition list, or the activity to own
constexpr int Icon = 5;
constexpr int Picture = 5;
constexpr int GoalText = 6;
constexpr int UsesGoalText = 7;
}  // namespace AchievementCol

namespace QuestionCol {
constexpr int Role = 1;
constexpr int LeastRelation = 3;
constexpr int Question = 4;
constexpr int Answer = 5;
constexpr int MarriedQuestion = 6;
constexpr int MarriedAnswer = 7;
}  // namespace QuestionCol

}  // namespace life
