#pragma once

#include <map>

#include "life/records/ParameterCore1.h"
#include "life/records/SXParameter.h"

namespace life {

/// A person's attributes by id. They are saved under "s" and the id.
struct AttributeTable : std::map<int, std::shared_ptr<SXParameter>> {};

/// What a friend asks of the player before he proposes.
struct ProposalInfo {
    std::string txt2;  ///< the conditions
    std::string txt3;  ///< the hint
};

/// A person: a parent, friend or child of the cast, or, as the base of the life record, the player.
class FriendParameter : public ParameterCore1 {
public:
    using Gift = std::shared_ptr<GiftParameter>;

    /// A person with no role row, who is of no kind.
    FriendParameter() = default;
    explicit FriendParameter(int role) : ParameterCore1(Sheet::Roles, role) {}
    /// A new member of that role, with a key and a death age.
    static std::shared_ptr<FriendParameter> getData(int role);

    void savedFields(framework::FieldTable& field) override;
    /// Gifts and attributes that were saved empty are left out.
    void loadData(const runtime::Value& source) override;

    // Attributes (FriendAttributes.cpp). Each comes into being, at its start value, when it is first touched.

    SXParameter& getSXParameter(int attribute) const;
    double getSXValue(int attribute) const { return getSXParameter(attribute).value1; }
    bool hasSX(int attribute) const { return getSXValue(attribute) != 0; }
    void setSXValue(int attribute, double value = 1) { getSXParameter(attribute).setValue(value); }
    /// Adds with the sound of the change. Coupons are counted for the install too.
    void addSX(int attribute, std::int64_t amount = 1, bool show = false);
    bool isSXAge(Range ages) const { return ages.contains(getSXValue(Attr::Age)); }
    /// Tests one need; `show` opens the error box when it is not met.
    bool isSXList(int attribute, double need = 0, bool consume = true, bool show = true);
    /// Tests a list up to its first unmet item, and takes its amounts only when all of it has passed.
    bool isSXListArray(const DataList& list, bool consume = true, bool show = true);
    /// Takes the list's amounts without a test.
    void removeSXListArray(const DataList& list, bool consume = true);
    /// Applies an award list and broadcasts the change; `show` toasts the awards.
    void addSXListArray(const DataList& list, bool show = false);
    void addAwardArray(const DataList& list, bool show = true);
    static void onUI_STATE_CHANGE();

    // Kind, age and the month (FriendParameter.cpp).

    int getType3() const { return getSheetInt(RoleCol::Kind); }
    bool isFatherMother() const { return getType3() == RoleKind::Parent; }
    bool isChild() const { return getType3() == RoleKind::Child; }
    bool isFriend() const { return getType3() == RoleKind::Friend; }
    /// Sons count too.
    bool isBoy() const;
    bool isGirl() const { return getType() == RoleSex::Female; }
    bool isBoyFriend() const { return isFriend() && getType() == RoleSex::Male; }
    bool isGirlFriend() const { return isFriend() && isGirl(); }
    /// A child's father, if he is known.
    std::shared_ptr<FriendParameter> getFather() const;

    /// Brings a child's age up to date, and gives the person a key and a death age if it has none.
    void upData();
    void onNextMonth();
    /// The age of a parent or friend. A child's is its age attribute.
    int getAge() const;
    /// The death age, with the years that a full relationship has added.
    int getOverAge() const;
    bool isDead() const { return hasSX(Attr::Dead); }
    /// Dead, or a friend who has reached the death age.
    bool isOver() const;
    /// Alive.
    bool isEventReady() const { return getSXValue(Attr::Dead) != 1; }
    void addOver();
    void addNoOver();

    IdList getEventArray() const { return getIds(RoleCol::Events, '-'); }
    IdList getEventArray2() const { return getIds(RoleCol::SingleEvents, '-'); }
    /// The member's own events, then those of its state: married or a girlfriend, or else single.
    IdList getAllEventList() const;

    // The relationship, dates, chats and gifts (FriendSocial.cpp).

    int getType8() const { return getSheetInt(RoleCol::Relation); }
    /// The player's attribute that holds her relationship with this member.
    SXParameter& getSX() const;
    /// The relationship with a friend or parent; of anyone else, that attribute of their own.
    int getGXValue1(int attribute = Attr::OwnRelation) const;
    /// Raises the relationship. With 0 it only notes a friendship that stands at its cap.
    void addGXValue1(int amount = 1);
    /// Whether the attribute takes the monthly step.
    bool isSXNext(int attribute) const { return attribute != Attr::OwnRelation || isChild(); }
    void addAllNumSX(int index, int amount = 1);
    int getCharitySales() const { return allNumSX.empty() ? 0 : allNumSX[kCharitySales]; }

    /// The date activities, in button order.
    IdList getYHArray() const { return getIds(RoleCol::Dates, ','); }
    /// The messages of the member's message button.
    IdList getBBArray() const { return getIds(RoleCol::Messages, ','); }
    IdList getChatArray() const { return getIds(RoleCol::Chats, ','); }
    IdList getGiftArray() const { return getIds(RoleCol::Gifts, ','); }
    IdList getHDArray() const { return getIds(RoleCol::Pastimes, ','); }

    /// This month's date or lesson is still free.
    bool isAppointment() const { return appointment == 0; }
    void addYH(int stamina);
    /// Opens the box that says the member has no time.
    void addClickInfo() const;
    void addNoAppointment() const { addClickInfo(); }
    /// The relationship that the date chosen last brings, plus `extra`.
    DataList getAward1(int extra = 0) const;
    /// What the member says at this hour. It counts as a chat.
    std::string getChatString();

    bool isGiftGXReady() const;
    /// The month's one chance of a gift from this member; true when one came.
    bool addGift();
    /// Gives the player a gift, the dearer the better the relationship; for a festival wish, by chance.
    void addGiftAward(int mode = 0);
    void addGiftData(Gift gift);
    /// The gifts received from this member, each stamped with the giver.
    std::vector<Gift> getAllGiftList() const;
    /// The key that counts the player's gifts of this activity to this member.
    std::string getGiftKey1(int activity) const;

    // Marriage and wages (FriendMarriage.cpp).

    bool isMary() const { return mary == Marriage::Married || hasSX(Attr::Married); }
    void addMary();
    /// Divorce. A husband takes half the money.
    void addNoMary();
    IdList getMaryEventArray() const { return getIds(RoleCol::MarriedEvents, '-'); }

    IdList getJobArrayID() const { return getIds(RoleCol::Jobs, ','); }
    /// The first of the role's jobs that fits the member's age.
    JobParameter getJobParameter() const;
    /// The same, with the role's job column read as a kind of job.
    JobParameter getJobParameter2() const;
    Money getWagesInt() const;
    /// A husband's yearly support, and what he leaves when he dies.
    Money getMaryWagesInt() const;
    Money getOverGold() const;
    double getValue22() const { return getSheetNumber(RoleCol::RaiseFactor); }
    /// A husband's raise for the past year, how the family is doing, and how happy he is.
    Money getAddLgGZ() const;
    static int getJiaValue();
    int getXFValue() const { return qmd + yh12 + getJiaValue(); }

    // Texts (FriendTexts.cpp).

    const std::string& getStarSign() const { return getSheetString(RoleCol::StarSign); }
    std::string getAgeString() const;
    std::string getFatherName() const;
    std::string getMaryString() const { return isMary() ? "已婚" : "未婚"; }
    /// A child's job.
    std::string getJobString() const;
    /// A child's label, and the same with job and marriage.
    std::string getName3() const;
    std::string getName4() const;
    std::string getOverString() const;
    /// The profile in the friend window.
    std::string getInfo1() const;
    /// The notice that the member has joined the cast.
    std::string getInfo2() const;
    /// The death mark; and the marriage mark followed by it.
    std::string getInfo4() const;
    std::string getInfo6() const;
    /// The proposal's conditions as written, and as they stand after the player's divorces.
    std::string getMaryRoleInfo();
    ProposalInfo getMaryRoleInfoObject() const;
    /// Dumps for the debug panels.
    std::string getInfo3() const;
    std::string getAllSXListString() const;
    static std::string getVarNameValue(const runtime::Value& object);

    /// The index of `allNumSX` that counts this member's gifts sold for charity.
    static constexpr int kCharitySales = 0;
    /// The mode of addGiftAward() for a festival wish.
    static constexpr int kFestivalGift = 1;

    int roleCahtNum = 0;  ///< chats this month
    double comGift = 0;   ///< gift chances used this month
    int bbNum = 0;        ///< uses of the message button this month
    int appointment = 0;  ///< dates or lessons this month
    int mary = Marriage::Never;
    int yhID = 0;         ///< index of the date button chosen last
    double initYear = 0;  ///< the player's age at a child's birth
    int overAge = 0;      ///< the natural death age
    int roleOverAge = 0;  ///< the age at death
    int gx100 = 0;        ///< times a friendship was raised at its cap
    int fatherKeyID = 0;
    int lookAdNum = 0;  ///< adverts watched to save this marriage
    int zfNum = 0;      ///< festival wishes this month
    int gx12 = 0;       ///< the monthly relationship values, summed
    int yh12 = 0;       ///< stamina spent on dates with a husband this year
    int qmd = 0;        ///< intimacy: the mean of `gx12`, taken each December
    Money lgGZ = 0;     ///< a husband's raises, summed
    int maryMonth = 0;  ///< Januaries passed while married
    std::vector<Gift> giftList;
    mutable AttributeTable sxList;
    std::vector<int> gxList12;
    std::vector<int> xfList;  ///< a husband's happiness, year by year
    std::vector<int> allNumSX;

private:
    static constexpr int kPensionAge = 65;

    bool meets(const DataA& item, bool show);
    void apply(const DataA& item);
    void closeMarriageYear();
    void endMarriage(int newState);
};

}  // namespace life
