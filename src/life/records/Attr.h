#pragma once

/// The attributes that the rules know by number. An id is a row of the attribute sheet; ids missing here, such as the
/// relationship with each friend, exist in the workbook alone.
namespace life::Attr {

constexpr int Sex = 2;  ///< a child's: see ChildSex
constexpr int Age = 3;
constexpr int Charm = 4;  ///< grows in youth and fades from 25
constexpr int Intelligence = 5;
constexpr int EmotionalIntelligence = 6;
constexpr int Mood = 7;
constexpr int Health = 8;
constexpr int Popularity = 9;
constexpr int Money = 10;
constexpr int Stamina = 11;

// Skills. The first three are raised by the part-time job that they scale.
constexpr int Drawing = 12;
constexpr int Writing = 13;
constexpr int Eloquence = 16;
constexpr int Talent = 14;
constexpr int Cooking = 15;

// Certificates, built by courses.
constexpr int AccountingCertificate = 19;
constexpr int TeachingCertificate = 20;
constexpr int EnglishCertificate = 21;
constexpr int LawCertificate = 22;
constexpr int ProgrammingCertificate = 23;
constexpr int MbaCertificate = 24;
constexpr int DrivingLicence = 88;
constexpr int DivingCertificate = 91;

// Family.
constexpr int FatherRelation = 25;
constexpr int MotherRelation = 26;
constexpr int Married = 35;
constexpr int HusbandRole = 38;
constexpr int Marriages = 39;
constexpr int OwnRelation = 50;  ///< kept on the cast member; for a child it is the relationship with the player
constexpr int WishToMarry = 51;
constexpr int Dead = 58;
constexpr int Divorces = 90;
constexpr int HusbandSupport = 94;
constexpr int WeddingSpending = 95;
constexpr int HusbandSupportRise = 98;

// Work and standing.
constexpr int Salary = 36;
constexpr int Retired = 45;
constexpr int Job = 52;  ///< the player's: an activity id; a cast member's: a row of the job sheet
constexpr int BaseSalary = 86;
constexpr int SalaryBonus = 87;
constexpr int BusinessBonus = 96;
constexpr int Prestige = 97;

// The VIP shop's currency and perks.
constexpr int Coupons = 75;
constexpr int PerkLuck = 76;
constexpr int PerkCheapDates = 78;
constexpr int PerkFame = 79;
constexpr int PerkStamina = 80;
constexpr int PerkSalary = 81;
constexpr int PerkNoAdverts = 84;

// Derived: RoleManage recomputes these from the rest of the life.
constexpr int Homes = 17;  ///< bought or rented
constexpr int Cars = 18;
constexpr int TotalAssets = 37;
constexpr int HighestAssets = 40;
constexpr int Girlfriends = 41;
constexpr int HomeFactor = 42;
constexpr int Men = 43;
constexpr int Wits = 44;  ///< both intelligences together
constexpr int MeanHealth = 46;
constexpr int HomesBought = 47;
constexpr int LivingChildren = 48;
constexpr int AssetsInMillions = 53;
constexpr int HusbandRelation = 54;
constexpr int BestChildRelation = 55;
constexpr int LowerParentRelation = 56;
constexpr int LowestChildRelation = 57;
constexpr int Loans = 59;
constexpr int BestCar = 60;
constexpr int LowestFriendRelation = 61;
constexpr int MenAndGirlfriends = 62;
constexpr int BusinessFactor = 63;
constexpr int MeanMood = 64;
constexpr int MeanFriendRelation = 65;
constexpr int MeanChildRelation = 66;
constexpr int MeanChildEmotionalIntelligence = 67;
constexpr int MeanGirlfriendRelation = 68;
constexpr int MeanMenRelation = 69;
constexpr int PartTimeJobsPerYear = 70;
constexpr int MeanParentRelation = 71;
constexpr int LongDates = 72;  ///< of both kinds
constexpr int BestHomeEver = 73;
constexpr int LongestDates = 82;
constexpr int FriendSupport = 85;  ///< the friends' relationships summed, over five
constexpr int HighestSalary = 92;
constexpr int RunsBusiness = 93;

constexpr int Last = 98;

}  // namespace life::Attr
