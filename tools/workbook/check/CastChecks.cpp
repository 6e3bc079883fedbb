/*
 * Checks the sheets about the cast: roles, their jobs, chat lines, talk lines and questions. The
 * role is the centre, because its columns hold ids into most of the others. checkRole first tests
 * the form and the targets of those ids, and then adds demands by kind that need other sheets to
 * be searched, such as a chat line for each hour or an event that unlocks a friend. Faults gather
 * on the CheckedRow, so a failed check does not keep the later ones from running.
 */
#include "framework/helpers/ArrayTool.h"
#include "life/windows/Skins.h"
#include "tools/workbook/check/SheetChecks.h"
#include "tools/workbook/check/Targets.h"

namespace workbook {
namespace {

using namespace life;
using runtime::toText;

constexpr char kPortraits[] = "PortraitUI";
constexpr int kHours = 24;
constexpr int kGiftTiers = 5;
constexpr int kDateButtons = 8;
constexpr int kQuestionsOffered = 2;

// Child events are left out, so one in a friend's list is a fault, just as a friend's event is in
// the child's list.
const Target kFriendEvent{"an event that a friend can bring",
                          Sheet::Events,
                          {EventType::Repeatable, EventType::Proposal, EventType::Divorce, EventType::DivorceWithRescue,
                           EventType::Boyfriend}};
const Target kChildEvent{"a child's event", Sheet::Events, {EventType::Child}};
const Target kProposal{"a proposal", Sheet::Events, {EventType::Proposal}};
const Target kChat{"a chat line", Sheet::Chats};
const Target kGift{"a gift", Sheet::Gifts};
const Target kDate{"a date", Sheet::Activities, {ActivityType::Date}};

void checkChatHours(const CheckedRow& row) {
    const IdList chats = row.getIds(RoleCol::Chats, ',');
    // Hours run from 1 to 24. Lines for 1-12 and 14-24 leave a gap, reported as hour 13. The
    // search stops at the first gap, so a role without chats gets one fault and not 24.
    for (int hour = 1; hour <= kHours; ++hour) {
        const auto fits = [hour](int chat) {
            return ParameterSheet(Sheet::Chats, chat).getRange(ChatCol::Hours).contains(hour);
        };
        if (std::none_of(chats.begin(), chats.end(), fits)) {
            return row.fault(RoleCol::Chats, "has no line for hour " + toText(hour));
        }
    }
}

int countOpeningQuestions(int role) {
    int count = 0;
    for (ParameterSheet row(Sheet::Questions, QuestionRow::First); row.id <= QuestionRow::Last; ++row.id) {
        // The comparison adds 1 for a question that belongs to the role and asks for no
        // relationship yet, and 0 for the others. Only the rows from First to Last are counted, as
        // later ones are never asked.
        count += row.getSheetInt(QuestionCol::Role) == role && row.getSheetInt(QuestionCol::LeastRelation) == 0;
    }
    return count;
}

bool isUnlockedByAnEvent(int role) {
    for (ParameterSheet event(Sheet::Events, 1); event.exists(); ++event.id) {
        if (event.getSheetInt(EventCol::Unlocks) == role) return true;
    }
    return false;
}

void checkSuitor(const CheckedRow& row) {
    row.need({RoleCol::Messages, RoleCol::Proposal});
    // Tells whether the proposal's id stands in the given column: with proposal 12, the events
    // "5-12-20" contain it. One of the two event columns is enough.
    const auto lists = [&](int col) {
        return framework::ArrayTool::hasID(row.getIds(col, '-'), row.getSheetInt(RoleCol::Proposal));
    };
    row.expect(lists(RoleCol::Events) || lists(RoleCol::SingleEvents), RoleCol::Proposal,
               "he never proposes unless this is among his events");
}

void checkFriend(const CheckedRow& row) {
    row.need({RoleCol::Jobs});
    const IdList gifts = row.getIds(RoleCol::Gifts, ',');
    // Five gifts are the least and more are allowed, whereas the dates below must be exactly
    // eight.
    row.expect(std::ssize(gifts) >= kGiftTiers, RoleCol::Gifts, "needs five gifts");
    for (const int gift : gifts) {
        row.expect(!ParameterSheet(Sheet::Gifts, gift).isTypeArray({GiftKind::Trial, GiftKind::Pack}), RoleCol::Gifts,
                   toText(gift) + " is for the shop");
    }
    row.expect(std::ssize(row.getIds(RoleCol::Dates, ',')) == kDateButtons, RoleCol::Dates, "needs eight dates");
    row.expect(countOpeningQuestions(row.id) >= kQuestionsOffered, RoleCol::Name,
               "needs two questions at relationship 0");
    // Looks from the events back to the role, since nothing in the role's own row tells whether it
    // is ever unlocked.
    row.expect(isUnlockedByAnEvent(row.id), RoleCol::Name, "no event brings this friend into the cast");
    if (row.getSheetInt(RoleCol::Sex) == RoleSex::Male) checkSuitor(row);
}

}  // namespace

void checkRole(const CheckedRow& row) {
    const int kind = row.getSheetInt(RoleCol::Kind);
    row.need({RoleCol::Name, RoleCol::Relation});
    row.needWithin(RoleCol::Kind, RoleKind::Parent, RoleKind::Friend);
    // The child's row may leave the sex open; the other kinds must state it.
    if (kind != RoleKind::Child) row.needWithin(RoleCol::Sex, RoleSex::Male, RoleSex::Female);
    row.numbers({RoleCol::AgeOffset, RoleCol::SupportFactor, RoleCol::RaiseFactor});
    row.idsOf(RoleCol::Jobs, ',', Any::CastJob);
    row.idOf(RoleCol::Relation, Any::Attribute);
    for (const int col : {RoleCol::Events, RoleCol::SingleEvents}) {
        // Picks the target by kind, so the same two columns accept different events for a child
        // and for the rest.
        row.idsOf(col, '-', kind == RoleKind::Child ? kChildEvent : kFriendEvent);
    }
    row.idsOf(RoleCol::Chats, ',', kChat);
    row.idsOf(RoleCol::Gifts, ',', kGift);
    row.idsOf(RoleCol::Dates, ',', kDate);
    row.idsOf(RoleCol::Messages, ',', Any::Message);
    row.idOf(RoleCol::Proposal, kProposal);

    // Parents need no line for each hour, so they are spared this check.
    if (kind != RoleKind::Parent) checkChatHours(row);
    // The child needs these two columns at all times, while among friends only the men do, through
    // checkSuitor.
    if (kind == RoleKind::Child) row.need({RoleCol::Messages, RoleCol::Proposal});
    if (kind == RoleKind::Friend) checkFriend(row);
    row.frame(RoleCol::Name, kPortraits, row.id);
    if (const int skin = row.getSheetInt(RoleCol::BusySkin)) row.symbol(RoleCol::BusySkin, Skin::box(skin));
}

void checkCastJob(const CheckedRow& row) {
    row.need({JobCol::Name});
    row.range(JobCol::Ages);
    row.numbers({JobCol::Wage, JobCol::YearlyRise, JobCol::LastRiseAge});
    // A yearly rise has to come with the age that ends it, while a job without a rise can leave
    // both empty.
    if (row.isSheet(JobCol::YearlyRise)) row.need({JobCol::LastRiseAge});
}

void checkChat(const CheckedRow& row) {
    row.need({ChatCol::FirstLine, ChatCol::LaterLine, ChatCol::Hours});
    row.range(ChatCol::Hours);
}

void checkTalk(const CheckedRow& row) {
    row.need({TalkCol::Ages, TalkCol::Line});
    row.range(TalkCol::Ages);
    row.list(TalkCol::Conditions, ListUse::Conditions);
    // A row past the limit may be filled in correctly and still be a fault, because it would never
    // be used.
    row.expect(row.id <= TalkRow::Last, TalkCol::Line, "lines past row " + toText(TalkRow::Last) + " are never said");
}

void checkQuestion(const CheckedRow& row) {
    row.need({QuestionCol::Role, QuestionCol::Question, QuestionCol::Answer});
    row.idOf(QuestionCol::Role, Any::Friend);
    row.numbers({QuestionCol::LeastRelation});
    const ParameterSheet role(Sheet::Roles, row.getSheetInt(QuestionCol::Role));
    // A role with a proposal can be married, so its questions need a second wording for that case.
    if (role.isSheet(RoleCol::Proposal)) row.need({QuestionCol::MarriedQuestion, QuestionCol::MarriedAnswer});
    row.expect(row.id <= QuestionRow::Last, QuestionCol::Question,
               "questions past row " + toText(QuestionRow::Last) + " are never asked");
}

}  // namespace workbook
