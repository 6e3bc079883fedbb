/*
 * Pairs each value of a life's record with the key under which a FieldTable keeps it. A member
 * added to either struct has to be listed here too, or it is left out of the saved form and its
 * value does not reach the other process.
 */
#include "tools/autoplay/LifeStory.h"

#include "framework/data/FieldTable.h"

namespace autoplay {

void LifeStory::Standing::savedFields(framework::FieldTable& field) {
    field("assets", assets);
    field("salary", salary);
    field("health", health);
    field("mood", mood);
}

void LifeStory::savedFields(framework::FieldTable& field) {
    field("seed", seed);
    field("strategy", strategy);
    field("endAge", endAge);
    field("cause", cause);
    field("fault", fault);
    field("firstWorkAge", firstWorkAge);
    field("firstHomeAge", firstHomeAge);
    field("highSocietyAge", highSocietyAge);
    field("weddingAge", weddingAge);
    field("divorces", divorces);
    field("children", children);
    field("months", months);
    field("monthsWithAnEvent", monthsWithAnEvent);
    // Each entry is a Standing, which lists its own four fields above.
    field("standingAt", standingAt);
    field("eventsInDecade", eventsInDecade);
    field("events", events);
    field("messages", messages);
    field("activities", activities);
    field("friendsMet", friendsMet);
    field("menMarried", menMarried);
    field("achievements", achievements);
    // A first sight at age 23 in March is kept as 23 * 12 + 2 = 278.
    field("firstMonths", firstMonths);
    field("again", again);
    field("twice", twice);
    field("often", often);
    field("lines", lines);
    field("dates", dates);
    field("datesWithAnotherMan", datesWithAnotherMan);
    field("datesWithAFormerHusband", datesWithAFormerHusband);
    field("breaks", breaks);
}

}  // namespace autoplay
