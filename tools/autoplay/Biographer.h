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
    void checkContinuity(const ContinuityRules& rules);

    LifeStory& story_;
    std::map<int, std::set<int>> eventsByDecade_;
    /// How much of the month's run list has been noted.
    std::size_t eventsNoted_ = 0;
    std::shared_ptr<const life::MessageParameter> messageNoted_;
    int lastMonthWithAnEvent_ = 0;
    runtime::Connection onQuestion_;
    Chronicle chronicle_;
    std::set<int> husbands_;
    bool couldJoin_ = false;
};

}  // namespace autoplay
