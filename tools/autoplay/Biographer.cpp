/*
 * Watches one played life and writes what happened into its LifeStory. Broadcasts of the game
 * report events, messages and diary entries as they come, closeMonth samples what can only be seen
 * by looking, and closeLife adds the totals. When continuity rules are set, diary entries and
 * shown texts are also kept with the state of her life at that moment and a running number. At the
 * end the diary and this chronicle are searched for contradictions and repetitions.
 */
#include "tools/autoplay/Biographer.h"

#include <algorithm>
#include <set>
#include <string>

#include "life/actions/StatusActions.h"
#include "life/managers/AEventManage.h"
#include "life/managers/CJManage.h"
#include "life/managers/DataManage.h"
#include "life/managers/RoleManage.h"
#include "life/records/CJParameter.h"
#include "life/records/Columns.h"
#include "life/records/EventParameter.h"
#include "life/records/FriendParameter.h"
#include "life/records/GiftParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/MonthParameter.h"
#include "life/records/ParameterSheet.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "tools/autoplay/PlainText.h"

namespace autoplay {
namespace {

using namespace life;

constexpr int kYearsBetweenStandings = 5;
/// The school takes its transitional dorm back at the end of her twenty-second year.
constexpr int kLastDormYear = 22;

// An age of 0 stands for "not yet", so only the first call that finds the condition met leaves its
// mark.
void noteFirst(int& age, bool reached) {
    if (age == 0 && reached) age = gameData().year;
}

/// The names that the game's screens show, from the sheets.
ScreenWords screenWords() {
    ScreenWords words;
    const auto namesOf = [&](int sheet, auto&& wanted) {
        // Row 1 is opened just to learn how many rows the sheet has.
        const ParameterSheet first(sheet, 1);
        for (int row = 1; row < first.getRows(); ++row) {
            const ParameterSheet record(sheet, row);
            if (!record.getName1().empty() && wanted(record)) words.named.insert(plainText(record.getName1()));
        }
    };
    const auto all = [](const ParameterSheet&) { return true; };
    namesOf(Sheet::Config, all);
    namesOf(Sheet::Menus, all);
    namesOf(Sheet::Activities, all);
    namesOf(Sheet::Attributes, all);
    // What the shop sells is the shop's alone; gifts are things of her life.
    const ParameterSheet gifts(Sheet::Gifts, 1);
    for (int row = 1; row < gifts.getRows(); ++row) {
        const GiftParameter gift(row);
        if (gift.isTypeArray({GiftKind::Trial, GiftKind::Pack}) && !gift.getName1().empty())
            words.products.push_back(gift.getName1());
    }
    return words;
}

std::string causeOfDeath() {
    // The first ending event in the list that has taken place gives the cause; if there is none,
    // the text that the game itself keeps is used.
    for (const auto& event : AEventManage::instance().allEventList) {
        if (event->isOverType() && event->getEventNum() != 0) return event->getName1();
    }
    return gameData().roleOverString;
}

/// Where she lives: the best of her own homes, a house before a flat; else a rented room; else, in her student years,
/// the dorm; else nowhere.
std::string dwellingOf(const GameData& life, const std::set<int>& houses) {
    // A flat is only remembered, since a house may still follow later in the list.
    bool flat = false;
    for (const auto& item : life.userWrokList) {
        if (!item->isHome()) continue;
        if (houses.contains(item->id)) return "house";
        flat = true;
    }
    if (flat) return "flat";
    if (!life.zuHomeListID.empty()) return "rented";
    // At 22 she still has the dorm; at 23, with no home and no room, she has nowhere.
    return life.year <= kLastDormYear ? "dorm" : "none";
}

}  // namespace

Biographer::Biographer(LifeStory& story, Hands& hands) : story_(story) {
    addEventListener(UI_STATE_CHANGE);
    addEventListener(GameData::RI_JI);
    // Diary entries for which no state was recorded are later judged by this one.
    atStart_ = stateNow();
    // The offer that follows a home out of reach is the one dialog of an event that leaves no mark.
    onQuestion_ = hands.asked.connect([this](const YesNoDialog& dialog) {
        const EventParameter offer(EventId::HomeMoneyShort);
        // The dialog carries no event number, so it is recognised by its text, which must equal
        // the event's name in the sheet.
        if (dialog.myYesNoData->txt1 == offer.getName1()) noteEvent(offer.id);
    });
}

// The later part also updates `ended_` and `endsSeen_`, so this is not a pure reading: the order
// of marriage ends depends on when it is called.
State Biographer::stateNow() {
    const GameData& life = gameData();
    const bool retired = life.isRetired();
    // Job and business exclude each other, and both are off once she has retired. `worked` stays
    // true then, as it also looks at what she has done before.
    const bool holds = life.wrokID != 0 && !retired;
    const auto& everDone = life.logMonthParameter.wrokTypeList;
    const bool worked =
        life.wrokID != 0 || countOf(everDone, ActivityType::Job) > 0 || countOf(everDone, ActivityType::Business) > 0;
    State state{.age = life.year,
                .job = holds && !life.runsBusiness(),
                .worked = worked,
                .married = life.hasSX(Attr::Married),
                .children = life.hasSX(Attr::LivingChildren),
                .home = life.hasSX(Attr::HomesBought),
                .business = holds && life.runsBusiness(),
                .retired = retired,
                .savings = life.getSXValue(Attr::Money)};
    // Without rules nobody asks for the rest, and the plain state is enough.
    const ContinuityRules* rules = ContinuityRules::current();
    if (!rules) return state;
    // Read without touching: an attribute that the life does not hold yet stays unheld, so that the check does not
    // change how the life goes on (a relationship that is held decays).
    for (const int attribute : rules->attributes) {
        const auto held = life.sxList.find(attribute);
        state.attributes[attribute] =
            held != life.sxList.end() && held->second ? held->second->value1 : SXParameter::getData(attribute)->value1;
    }
    state.childCount = static_cast<int>(life.getSXValue(Attr::LivingChildren));
    state.dwelling = dwellingOf(life, rules->houses);
    state.baby = std::any_of(life.roleList.begin(), life.roleList.end(), [](const auto& character) {
        return character->isChild() && !character->isDead() && character->getSXValue(Attr::Age) < 2;
    });
    // The men she has been married to, with the order in which each marriage was seen to end.
    int lastEnded = 0;
    // Each ended marriage gets the next number when it is first seen, and the highest number tells
    // which was last. If a divorce got 1 and a death got 2, she counts as widowed, whatever the
    // order of the role list.
    int lastEnd = 0;
    for (const auto& character : life.roleList) {
        if (!character->isFriend()) continue;
        const std::string name = FriendParameter(character->id).getName1();
        if (character->mary == Marriage::Married && !character->isDead()) {
            state.husbands.insert(name);
            // Married again, he loses his old number, so that a second parting gets a new and
            // higher one.
            ended_.erase(character->id);
        } else if (character->isBoy() &&
                   (character->mary == Marriage::Divorced || character->mary == Marriage::Widowed)) {
            state.formers.insert(name);
            const auto [ended, fresh] = ended_.try_emplace(character->id, endsSeen_ + 1);
            if (fresh) ++endsSeen_;
            if (ended->second > lastEnd) {
                lastEnd = ended->second;
                lastEnded = character->mary;
            }
        }
    }
    // How the last marriage ended matters only while she is not married again.
    state.widowed = !state.married && lastEnded == Marriage::Widowed;
    state.divorced = !state.married && lastEnded == Marriage::Divorced;
    return state;
}

void Biographer::noteWritten() {
    const auto& diary = gameData().allRiJiList;
    if (!ContinuityRules::current() || diary.empty()) return;
    // The record's address is the key by which checkContinuity finds the state again, so the diary
    // must keep its records alive until then. The first state noted for an entry stands.
    written_.try_emplace(diary.back().get(), order_++, stateNow());
}

void Biographer::noteDate() {
    const GameData& life = gameData();
    const auto& entry = life.allRiJiList.back();
    // Entries of other kinds are passed over, and a date counts even if the partner cannot be
    // found.
    if (entry->getType() != MessageType::Date) return;
    ++story_.dates;
    const auto partner = roleManage().getRoleID(entry->friendID);
    if (!partner || !partner->isBoy()) return;
    const auto husband = std::find_if(life.roleList.begin(), life.roleList.end(), [](const auto& character) {
        return character->isFriend() && character->mary == Marriage::Married && !character->isDead();
    });
    // This count and the next are independent: a date with a recently divorced man while she is
    // married to another raises both.
    if (husband != life.roleList.end() && (*husband)->id != partner->id) ++story_.datesWithAnotherMan;
    const auto parted = divorcedAt_.find(partner->id);
    // A divorce noted in month 30 covers dates up to month 41; month 42 is a full year later and
    // no longer counts.
    if (parted != divorcedAt_.end() && life.months < parted->second + kMonthsInAYear) ++story_.datesWithAFormerHusband;
}

// A remarriage to him starts the year afresh at its end.
void Biographer::noteDivorces() {
    const GameData& life = gameData();
    for (const auto& character : life.roleList) {
        if (!character->isFriend()) continue;
        // The month of the first sighting is kept, however often the same divorce is met
        // afterwards.
        if (character->mary == Marriage::Divorced) divorcedAt_.try_emplace(character->id, life.months);
        if (character->mary == Marriage::Married) divorcedAt_.erase(character->id);
    }
}

// The month's run list is replaced at the end of the turn, right after a broadcast.
void Biographer::onEvnet(std::string_view type) {
    if (type == GameData::RI_JI) {
        // The date is counted before the entry is stored with its state. The return keeps a diary
        // broadcast away from the event list below.
        noteDate();
        return noteWritten();
    }
    const IdList& fired = gameData().myMonthParameter.runEventListID;
    // `eventsNoted_` counts how far the list has been read, so a later broadcast in the same month
    // goes on from there. If the list has been replaced by a shorter one, the count is cut to its
    // length; an empty list brings it back to 0.
    eventsNoted_ = std::min(eventsNoted_, fired.size());
    while (eventsNoted_ < fired.size()) noteEvent(fired[eventsNoted_++]);

    noteHighSociety();
    const auto& message = systemData().myMessageParameter;
    // The same message may still be standing at the next broadcast, and is counted only when it
    // differs from the last one noted. With no message up, the last one stays remembered.
    if (message && std::exchange(messageNoted_, message) != message) {
        ++story_.messages[message->id];
        noteShown('m', message->id, message->getVariant(MessageCol::Text, message->ranID));
    }
}

// Within the month, as soon as it happens: what follows it may come in the same month.
void Biographer::noteHighSociety() {
    // This mark is made once in a life. Every broadcast and every closed month asks again until
    // the assets suffice.
    if (couldJoin_ || gameData().getSXValue(Attr::HighestAssets) < StatusActions::kAssetsForHighSociety) return;
    couldJoin_ = true;
    noteShown('s', 1, "she could join high society");
}

void Biographer::noteShown(char sheet, int row, const std::string& text) {
    if (!ContinuityRules::current()) return;
    const GameData& life = gameData();
    // Numbers come from the same counter as those of the diary, so that shown texts and entries
    // can be put in one order. The `false` and the empty body stand where a diary line has `true`
    // and its text without awards.
    chronicle_.shown.push_back(
        {life.months, life.year, life.month, {sheet, row}, plainText(text), false, "", order_++, stateNow()});
}

// A marriage ends when the husband dies or leaves.
void Biographer::notePeople() {
    const GameData& life = gameData();
    std::set<int> husbands;
    for (const auto& character : life.roleList) {
        if (!character->isFriend()) continue;
        // The first month in which he is found dead is kept.
        if (character->isDead()) chronicle_.deaths.try_emplace(character->id, life.months);
        if (character->mary == Marriage::Married && !character->isDead()) husbands.insert(character->id);
    }
    // Compares with the husbands of the previous call. A man who dies drops out at once and ends
    // the marriage that month; when his record later turns to widowed, he is no longer in the set
    // and does not end it twice.
    for (const int husband : husbands_) {
        if (!husbands.contains(husband)) chronicle_.marriageEnds.push_back(life.months);
    }
    husbands_ = std::move(husbands);
}

void Biographer::checkContinuity(const ContinuityRules& rules) {
    const GameData& life = gameData();
    std::vector<Seen> diary;
    for (const auto& entry : life.allRiJiList) {
        const std::string text = plainText(entry->getInfoString());
        if (text.empty()) continue;
        // An entry made by an event points to that event's row, any other to its message row.
        const RowRef source = entry->eventID != 0 ? RowRef{'e', entry->eventID} : RowRef{'m', entry->id};
        const auto written = written_.find(entry.get());
        // An entry that was never recorded gets order 0 and the state at the start.
        const auto [order, state] = written == written_.end() ? std::pair{0, atStart_} : written->second;
        // The awards of an event's line are written after it.
        std::string body = entry->getInfoString();
        const std::string awards = "\r" + entry->awardListString;
        // With the awards "Money +5", the entry "She won.\rMoney +5" gets the body "She won.". If
        // the entry does not end in its own awards, the body stays empty.
        const bool awarded = entry->eventID != 0 && !entry->awardListString.empty() && body.ends_with(awards);
        body = awarded ? plainText(body.substr(0, body.size() - awards.size())) : "";
        diary.push_back({entry->months, entry->year, entry->month, source, text, true, std::move(body), order, state});
    }
    std::map<int, std::string> friends;
    // Names are gathered only for those who have died.
    for (const auto& [role, died] : chronicle_.deaths) friends[role] = FriendParameter(role).getName1();
    const DataManage& summary = DataManage::instance();
    const LifeEnd end{plainText(summary.getRoleOverString()), life.isRetired(), life.wrokID != 0,
                      plainText(summary.getRoleOverLines())};
    story_.breaks = findBreaks(rules, chronicle_, diary, friends, end, screenWords());
    Echoes echoes = findEchoes(rules, diary);
    story_.again = std::move(echoes.again);
    story_.twice = std::move(echoes.twice);
    story_.often = std::move(echoes.often);
}

void Biographer::noteEvent(int id) {
    const GameData& life = gameData();
    ++story_.events[id];
    // Counts months from year 0: year 5, month 3 gives 5 * 12 + 2 = 62. Only the first time is
    // kept.
    story_.firstMonths.try_emplace(id, life.year * kMonthsInAYear + life.month - 1);
    noteShown('e', id, EventParameter(id).getSheetString(EventCol::Body));
    // Whole division rounds down to the start of the decade, so with a decade of ten years, year
    // 27 falls under 20. The set holds an event once per decade, however often it came.
    eventsByDecade_[life.year / kDecade * kDecade].insert(id);
    // Several events in one month raise the count once.
    if (std::exchange(lastMonthWithAnEvent_, life.months) != life.months) ++story_.monthsWithAnEvent;
}

// These are not marked as fired; that one has been applied shows only in the awards that its record holds.
void Biographer::noteYearlyEvents() {
    for (const auto& event : AEventManage::instance().evnetList2) {
        // Taking the awards out leaves the record empty, so one application is not counted again
        // the next January. It also means that the game's own record loses them.
        if (!std::exchange(event->awardListArr, {}).empty()) noteEvent(event->id);
    }
}

void Biographer::noteAchievements() {
    const CJManage& book = CJManage::instance();
    for (const auto& group : {book.getTypeArray1(), book.getTypeArray2()}) {
        // Sets 1 instead of adding, so asking repeatedly does no harm.
        for (const auto& achievement : group) story_.achievements[achievement->id] = 1;
    }
}

// Samples the month after it has been played. The early return leaves the yearly part to January,
// and her standing is taken only in years divisible by five.
void Biographer::closeMonth() {
    const GameData& life = gameData();
    if (ContinuityRules::current()) notePeople();
    noteDivorces();
    // An empty list means a new month has begun, so reading must start at its first event.
    if (life.myMonthParameter.runEventListID.empty()) eventsNoted_ = 0;
    noteFirst(story_.firstWorkAge, life.wrokID != 0);
    noteFirst(story_.firstHomeAge, life.hasSX(Attr::HomesBought));
    noteFirst(story_.highSocietyAge, life.getSXValue(Attr::HighestAssets) >= StatusActions::kAssetsForHighSociety);
    noteHighSociety();
    noteFirst(story_.weddingAge, life.hasSX(Attr::Marriages));
    if (life.month % 4 == 0) noteAchievements();
    if (life.month != Month::January) return;

    noteYearlyEvents();
    if (life.year % kYearsBetweenStandings != 0) return;
    // Without work or after retirement the salary is entered as 0, whatever the attribute still
    // says.
    const bool earns = life.wrokID != 0 && !life.hasSX(Attr::Retired);
    story_.standingAt[life.year] = {life.getSXValue(Attr::TotalAssets), earns ? life.getSXValue(Attr::Salary) : 0,
                                    life.getSXValue(Attr::Health), life.getSXValue(Attr::Mood)};
}

void Biographer::closeLife() {
    const GameData& life = gameData();
    // Catches what was achieved since the last check, which comes only in every fourth month.
    noteAchievements();
    story_.endAge = life.year;
    story_.months = life.months;
    story_.cause = causeOfDeath();
    story_.divorces = runtime::toInt(life.getSXValue(Attr::Divorces));
    story_.children = static_cast<int>(roleManage().getChildArray().size());
    story_.activities = life.wrokListID;
    for (const auto& [decade, events] : eventsByDecade_)
        story_.eventsInDecade[decade] = static_cast<int>(events.size());
    for (const auto& character : life.roleList) {
        if (character->isFriend()) story_.friendsMet[character->id] = 1;
        if (character->isFriend() && character->mary != Marriage::Never) story_.menMarried[character->id] = 1;
    }
    // Pay days and decay write their lines without being shown.
    for (const auto& entry : life.allRiJiList) {
        // Messages that were shown keep their counts; one found only in the diary is entered with
        // 1.
        story_.messages.try_emplace(entry->id, 1);
        if (!entry->getInfoString().empty()) ++story_.lines;
    }
    // Must come before the continuity check, which reads the mark that this may add.
    noteLowMoodEnd();
    if (const ContinuityRules* rules = ContinuityRules::current()) checkContinuity(*rules);
}

// A life that her mood ended is marked in its last month, so that the rules can ask what the diary told before.
void Biographer::noteLowMoodEnd() {
    const GameData& life = gameData();
    const std::string cause = life.getSXParameter(Attr::Mood).getSheetString(AttrCol::DeathCause);
    // The cause is recognised by its text. An empty text in the sheet is ruled out first, as it
    // would match a life whose cause was left blank.
    if (roleManage().isOver && !cause.empty() && life.roleOverString == cause)
        noteShown('s', 2, "her mood ended her life");
}

}  // namespace autoplay
