#pragma once

#include <memory>
#include <vector>

#include "life/managers/ManageCore.h"
#include "life/records/Attr.h"
#include "life/records/Fwd.h"

namespace life {

using MenuList = std::vector<std::shared_ptr<MenuParameter>>;

/// The id lists behind the status screen and its four menus.
class SXConfig : public ManageCore {
public:
    /// Work experience grows only below these ages: an employee's, and a business owner's.
    static constexpr int gz_exp_age = 45;
    static constexpr int gz_exp_age2 = 60;

    static SXConfig& instance() { return runtime::runLong<SXConfig>(); }
    SXConfig() { init(); }

    /// Reads the lists from the configuration sheet and gives the live life its money and activity records.
    void init();

    /// Money.
    MenuList getMenu1() const;
    /// Relationships, with one row for each child last.
    MenuList getMenu2() const;
    /// Work and study.
    MenuList getMenu3() const;
    /// Leisure.
    MenuList getMenu4() const;

    std::vector<std::shared_ptr<GoldParameter>> getGoldList() const;
    std::vector<std::shared_ptr<WrokParameter>> getWrokist() const;

    /// The gauges of the status screen.
    std::vector<int> sxID{Attr::Charm,         Attr::Intelligence, Attr::EmotionalIntelligence,
                          Attr::Mood,          Attr::Health,       Attr::Popularity,
                          Attr::Money,         Attr::Stamina,      Attr::FatherRelation,
                          Attr::MotherRelation};
    /// The rows of the menus: money, relationships, work and study, leisure.
    std::vector<int> goldID{21, 22, 24, 23};
    std::vector<int> friendID{31, 32, 33, 34, 35};
    std::vector<int> menuID{1, 4, 2, 3};
    std::vector<int> menuID4{8, 9, 10, 11, 12};
    /// The activities that a life's activity list starts with.
    std::vector<int> wrokID{1, 2, 3};
    /// The two parts of the list of further attributes.
    std::vector<int> userSXArray{
        Attr::Health,     Attr::MeanHealth,     Attr::Mood,         Attr::MeanMood,
        Attr::Charm,      Attr::BusinessFactor, Attr::Intelligence, Attr::EmotionalIntelligence,
        Attr::Popularity, Attr::Prestige,       Attr::Eloquence,    Attr::Writing,
        Attr::Cooking,    Attr::Drawing,        Attr::Talent,       Attr::FriendSupport};
    std::vector<int> userSXArray2{Attr::AccountingCertificate, Attr::TeachingCertificate,    Attr::EnglishCertificate,
                                  Attr::LawCertificate,        Attr::ProgrammingCertificate, Attr::MbaCertificate,
                                  Attr::DrivingLicence,        Attr::DivingCertificate};
};

}  // namespace life
