#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "life/records/FriendParameter.h"
#include "life/records/Fwd.h"
#include "life/records/MonthParameter.h"
#include "life/records/Types.h"
#include "life/state/Calendar.h"
#include "life/state/Diary.h"
#include "life/state/GData.h"
#include "life/state/ItemData.h"
#include "life/state/Shared.h"

namespace life {

class SlotTable;

/// The dated record of each activity's last run, under "s" and its id. The bare id is listed too, with no record, and
/// is saved as 0.
struct DatedItems : std::map<std::string, std::shared_ptr<ItemData>> {};

/// One life: the player as a person, with her calendar, work, belongings, cast, logs and diary. It is saved as a slot.
class GameData : public FriendParameter {
public:
    /// Sent when the diary has a new line.
    static constexpr const char* RI_JI = "RI_JI";

    /// The live record.
    static GameData& instance() { return *live(); }
    static const std::shared_ptr<GameData>& live();
    /// Replaces the live record with a fresh one. The old one stays wherever else it is held.
    static void init();
    static SlotTable& allUserLocalData();

    void savedFields(framework::FieldTable& field) override;
    /// Loads what fits. Empty entries of the cast, the belongings and the diary are left out.
    void loadData(const runtime::Value& source) override;

    /// Begins a life on the live record.
    void onNewGame();
    /// Takes over the install's coupons; run at each entry into play.
    void onDataInit();
    /// Writes the store.
    void addSave();

    /// The monthly turn. It does not save.
    void addMonth(int count = 1);
    /// Adds experience in the current job, while the player is young enough to gain any.
    void addWrokTypeList(int points = 1);

    bool isRetired() const { return getSXValue(Attr::Retired) == 1; }
    /// What a retired player is paid each month: a tenth of her last salary, a fifth while she has children.
    double pension() const;
    bool runsBusiness() const { return wrokIDType == WorkKind::Owner; }
    /// The next key for a character.
    int getKeyID() { return ++keyID; }
    void addGold(Money amount = 1, bool show = false, bool count = true);
    void addCash(int amount = 1, bool show = false);
    /// Whether the savings cover the price, which is then paid if `consume` is set. `show` toasts either outcome.
    bool isGold(Money price = 0, bool consume = true, bool show = true);

    /// Takes a home, car or loan into the owned list.
    void addWrokList(std::shared_ptr<WrokParameter> item);
    void removeUserWrokList(const WrokParameter& item);
    /// The dated record of the activity's last run, or none.
    std::shared_ptr<ItemData> getItemData(int activityId) const;
    /// Dates a run of the activity, in place of an earlier one.
    void stampItemData(int activityId, Money price);
    /// Forgets the home's dated record and every rented home.
    void endLease(int activityId);

    /// Stamps the entry and appends it to the diary.
    void addRiJi(std::shared_ptr<MessageParameter> entry);
    /// This month's entries.
    Diary::Entries getRiJiArray() const { return allRiJiList.ofMonth(months); }

    /// Whether each item's activity type was done at least its value of times.
    bool isBuyItemTypeList(const DataList& list) const;
    /// Whether this reminder is still wanted.
    bool isHitListOK(int hint) const;

    /// The name was confirmed.
    bool buildName = false;
    int month = 1;
    /// Months lived, this one included.
    int months = 1;
    /// The age, and the age at which the life began.
    int year = 0;
    int yearInit = 0;
    /// When the life began, in seconds since the epoch.
    double timeFlow = 0;
    int gameModel = GameMode::Ordinary;
    /// The theme, 1 to 3.
    int skinType = 1;
    /// What age has taken off the stamina cap.
    int ageTL = 0;
    /// Children begun this year.
    int createChildNum = 0;

    /// The activity of the job or business; 0 for none.
    int wrokID = 0;
    int wrokIDType = WorkKind::Employee;
    int joinWrokMonth = 0;
    int wrokMonths = 1;
    /// Experience, by job.
    std::map<int, int> wrokTypeListArrayID;

    /// Owned homes, cars and loans, and the last key given to one.
    std::vector<std::shared_ptr<WrokParameter>> userWrokList;
    int wrokKey = 0;
    /// Dated records, under "s" and the activity's id.
    DatedItems buyItemList;
    /// Running investments.
    std::vector<std::shared_ptr<ItemData>> tzList;
    /// The rented home, and the groups joined.
    std::vector<int> zuHomeListID;
    std::vector<int> groupID;

    /// The cast, and the ids of those who joined it during the life.
    std::vector<std::shared_ptr<FriendParameter>> roleList;
    std::vector<int> unlockRoleID;

    /// 1 for each event that has fired.
    std::map<int, int> eventListOK1;
    /// Runs by activity and by activity type, and gifts given by activity.
    std::map<int, int> wrokListID;
    std::map<int, int> buyItemTypeList;
    std::map<int, int> giftListID;
    /// 1 for each achievement that the book has shown.
    std::map<int, int> cjListID;

    /// The logs of this month, this year and the whole life.
    MonthParameter myMonthParameter;
    MonthParameter myYearMonthParameter;
    MonthParameter logMonthParameter;
    Diary allRiJiList;
    GData myGData;

    /// Times this life has ended, and the last cause.
    int roleOverState = 0;
    std::string roleOverString;
    /// Total assets, for the slot list.
    Money allGold = 0;
    /// The husband's support at the wedding.
    Money lgMaryGZ = 0;
    /// Each month's health, charm and mood.
    std::vector<double> jkArray;
    std::vector<double> sxArr63;
    std::vector<double> sxArr64;
    /// List windows opened.
    int winID = 0;

    // Kept up and saved, but read by nothing. The lists hold the rows that menus have shown; `wrokList` has gaps.
    Money gold = 0;
    Money levelGold1 = 0;
    std::vector<std::shared_ptr<WrokParameter>> wrokList;
    std::vector<std::shared_ptr<GoldParameter>> goldList;
    std::vector<std::shared_ptr<GameParameter>> gameList;

private:
    static runtime::Value::Map unusedFieldDefaults();

    void moveCalendar(int count);

    /// Fields of the save format that no rule reads or writes.
    runtime::Value::Map unusedFields_ = unusedFieldDefaults();
};

}  // namespace life
