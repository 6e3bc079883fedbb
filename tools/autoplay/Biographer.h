#pragma once

#include <map>
#include <set>

#include "framework/events/EventCore.h"
#include "tools/autoplay/Continuity.h"
#include "tools/autoplay/LifeStory.h"

namespace autoplay {

/// Watches a life being played and writes its story.
class Biographer : framework::EventCore {
public:
    Biographer(LifeStory& story, Hands& hands);

    /// To be called after each turn, once its dialogs are answered; and once when the life is over.
    void closeMonth();
    void closeLife();

private:
    void onEvnet(std::string_view) override;
    void noteEvent(int id);
    void noteYearlyEvents();
    void noteAchievements();
    void noteShown(char sheet, int row, const std::string& text);
    void notePeople();
    void noteHighSociety();
    void noteLowMoodEnd();
    void checkContinuity(const ContinuityRules& rules);
    void noteWritten();
    /// Counts a date of the line just written, and whom it wronged.
    void noteDate();
    void noteDivorces();
    /// Her life as it stands now.
    State stateNow();

    LifeStory& story_;
    std::map<int, std::set<int>> eventsByDecade_;
    /// How much of the month's run list has been noted.
    std::size_t eventsNoted_ = 0;
    std::shared_ptr<const life::MessageParameter> messageNoted_;
    int lastMonthWithAnEvent_ = 0;
    runtime::Connection onQuestion_;
    Chronicle chronicle_;
    std::set<int> husbands_;
    /// The month of her life in which each former husband left.
    std::map<int, int> divorcedAt_;
    bool couldJoin_ = false;
    /// Counts everything written or shown, in order.
    int order_ = 0;
    /// When each line of the diary was written, and how she stood then.
    std::map<const life::MessageParameter*, std::pair<int, State>> written_;
    /// Each man whose marriage to her has ended, with the count of endings seen when it was first seen ended.
    std::map<int, int> ended_;
    int endsSeen_ = 0;
    /// How she stood when the biographer began, for the lines written before.
    State atStart_;
};

}  // namespace autoplay
