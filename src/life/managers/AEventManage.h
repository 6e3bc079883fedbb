#pragma once

#include <map>
#include <memory>
#include <vector>

#include "life/managers/ManageCore.h"
#include "life/records/Columns.h"
#include "life/records/Fwd.h"
#include "life/records/Types.h"

namespace life {

/// Decides which life events happen, opens their dialogs and applies the answers.
class AEventManage : public ManageCore {
public:
    using Event = std::shared_ptr<EventParameter>;

    static constexpr const char* kLeaseQuestion = "房子已到期是否续费?";

    static AEventManage& instance() { return runtime::runLong<AEventManage>(); }
    AEventManage();

    /// The monthly pass: yearly events, at most one other event, lease renewal and ageing.
    void onNextDay();
    /// Runs the first month or trigger event that fires.
    void onNextDay3(int trigger = 0);
    /// Runs the first fallback event that fires, unless an event has fired already.
    void onNextDay4(int trigger = 0);
    /// Asks whether a lease that has run a year is renewed.
    void onHomeNextDay4();

    /// Tests and runs one event; true when it fired.
    bool addRunEvent(const Event& event, int trigger = 0);
    /// Runs it untested.
    void runEvent(const Event& event);
    bool addRunEventID(int id);
    /// Runs these events for the current character; true as soon as a proposal, a divorce or a meeting has fired.
    bool addRunArrayID(const std::vector<int>& ids);
    /// The offer that follows when the savings fall short of a home.
    void addNoGoldEvent();
    /// Writes the diary entry that shows the text of column `kind`.
    void addEventRiJi(const EventParameter& event, int kind = EventCol::Diary);

    /// Which pass is testing events. It keeps its last value between passes.
    int runType = RunType::Month;
    /// The yearly, the month or trigger, and the fallback events, and all events, each in sheet order.
    std::vector<Event> evnetList2;
    std::vector<Event> evnetList3;
    std::vector<Event> evnetList4;
    std::vector<Event> allEventList;
    /// By character id, the events that come with being married to, or a girlfriend of, that character.
    std::map<int, std::vector<int>> roleMaryEventListID;

private:
    /// Those of `evnetList3` that can fire outside the monthly pass: by a trigger, or on an exact date.
    std::vector<Event> afterActions_;
};

}  // namespace life
