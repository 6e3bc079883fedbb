#pragma once

#include <memory>
#include <string>
#include <vector>

#include "life/managers/ManageCore.h"
#include "life/records/Fwd.h"
#include "life/records/Range.h"

namespace life {

/// Keeps the player's derived attributes, and runs the second half of a month: the cast, the family, work and pay.
class RoleManage : public ManageCore {
public:
    using Person = std::shared_ptr<FriendParameter>;

    /// The student years.
    static constexpr Range AGE_22{19, 22};
    /// The ages at which work and study need a home.
    static constexpr Range AGE_23{23, 100};

    /// Whose relationships getAllFriendValue() averages. FriendsByFive divides by five, however many there are.
    enum class Circle { Friends = 1, Children, Girlfriends, Males, FriendsByFive };

    static RoleManage& instance() { return runtime::runLong<RoleManage>(); }
    RoleManage();

    void onEvnet(std::string_view name) override;

    /// Lets go of what it knows of the life that was live.
    void forgetLife();

    /// Works the derived attributes out again; runs on every "UI_STATE_CHANGE".
    void dataInit();
    /// The characters' month.
    void onNextDay();
    /// This month's pay; in January the salary review comes first.
    void addZGZ();
    /// Pays the salary or the pension.
    void addWrokAward();

    /// The mean, cut to a whole number.
    static int getJKValue(const std::vector<double>& samples);
    /// The mean relationship of a circle; for children, the mean of their own `attribute`.
    int getAllFriendValue(Circle circle, int attribute) const;
    /// Raises attribute `record` to attribute `current` when that is higher.
    void setSXValueMaxID(int current, int record);
    /// The player's age is within the range; it is month `date.high` of her age `date.low`.
    bool isAgeReady(Range range) const;
    bool isAgeReadySame(Range date) const;
    bool isLoan() const;
    /// Whether the player has somewhere to live; tells her when she has not.
    bool isBuyHome() const;
    /// The attributes of the status screen's further list.
    std::vector<std::shared_ptr<SXParameter>> getMoreSXList() const;
    /// Years past this age, at least 0.
    int getAgeInt(int base = 40) const;

    /// The friends' events, the husband's yearly support and his death.
    void addRoleEvent();
    void addChildEvent();
    /// Opens the wedding for an accepted proposal.
    void addRoleMary(const std::shared_ptr<EventParameter>& event);
    /// Offers a rewarded advert for a better outcome of the event.
    void addAdAward(const std::shared_ptr<EventParameter>& event, const std::string& text = {});
    /// Asks a married player whether she goes on with a long date with another man.
    void addRoleYH(const std::shared_ptr<WrokParameter>& date);
    /// Friends who have reached their death age die, and their funerals are offered.
    void onFriendOverEvent();
    void addOneChild();
    /// A character of this cast row joins the life.
    Person addRole(int id);

    /// The first character with this cast id, or none.
    Person getRoleID(int id) const;
    /// The friend with the lowest relationship, or none.
    Person getFriendParameter() const;
    /// Living children.
    int getChildNum() const;
    /// All children, the dead too.
    std::vector<Person> getChildArray() const;
    bool isMaryIng() const;

    /// Gives the husband's relationship the items that name it.
    void addSXListArrayTS(const DataList& list);
    /// Applies the list to the player.
    void addSXListArray(const DataList& list, bool show = false);

    /// The life ends this month, of this cause.
    bool isOver = false;
    std::string roleOverString = "无";
    /// The husband, as dataInit() found him.
    Person myMaryRole;
    /// The child born last; the friend window clears it.
    Person myChild;
    /// The character that "roleM" award items write to.
    Person myFriendParameter;
};

}  // namespace life
