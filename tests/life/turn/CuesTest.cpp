/*
 * Hands workbook rows straight to MusicData and compares the recorded cues, in order, with the
 * expected ones. No month is run, so nothing but these calls and the payments beside them can add
 * a cue.
 */
#include "life/managers/MusicData.h"
#include "life/records/EventParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/WrokParameter.h"
#include "tests/life/support/LifeTest.h"

namespace life {
namespace {

class Cues : public support::LifeTest {};

// The "f" at the end of an award marks a loss. It turns an ordinary monthly event's cue from
// "goodmessage" to "badmessage", but has no say for a proposal, a boyfriend or a divorce.
TEST_F(Cues, AnEventsTypeComesBeforeItsLosses) {
    const struct {
        int type;
        const char* awards;
        const char* cue;
    } cases[] = {
        {EventType::Proposal, "7-5-f", "merryme"},       {EventType::Boyfriend, "7-5-f", "boyfriend"},
        {EventType::DivorceWithRescue, "7-5-f", "warn"}, {EventType::Monthly, "7-5-f", "badmessage"},
        {EventType::Monthly, "7-5", "goodmessage"},
    };
    int row = 0;
    for (const auto& [type, awards, cue] : cases) {
        workbook.set(Sheet::Events, ++row, {{EventCol::Type, type}, {EventCol::Awards, awards}});
        cues.clear();
        MusicData::addRunEvent(*EventParameter::getData(row));
        EXPECT_EQ(cues, Texts{cue}) << type << " " << awards;
    }
}

// Three messages give two cues: the date with a question, then the date without. The plain message
// stays silent although it has a question.
TEST_F(Cues, OnlyADatesMessageHasACue) {
    workbook.set(Sheet::Messages, 1, {{MessageCol::Type, MessageType::Date}, {MessageCol::Question, 1}});
    workbook.set(Sheet::Messages, 2, {{MessageCol::Type, MessageType::Date}});
    workbook.set(Sheet::Messages, 3, {{MessageCol::Type, MessageType::Plain}, {MessageCol::Question, 1}});
    for (const int id : {1, 2, 3}) MusicData::addMessage(*MessageParameter::getData(id));
    EXPECT_EQ(cues, (Texts{"goodmessage", "finish"}));
}

TEST_F(Cues, AnActivityPlaysItsOwnCueAndMakesPaymentsAudibleAgain) {
    workbook.set(Sheet::Activities, 1, {{ActivityCol::Type, ActivityType::Tiring}, {ActivityCol::Sound, "unlock"}});
    workbook.set(Sheet::Activities, 2, {{ActivityCol::Type, ActivityType::PartTime}});
    set(Attr::Money, 10);
    // Four calls give three cues, because the first payment is made while payments are silent. The
    // activity after it ends that state, so the second payment is heard.
    musicData().sodType = MusicData::kSilentPayments;
    player().addSX(Attr::Money, -1);
    MusicData::addWrok(*WrokParameter::getData(2));
    player().addSX(Attr::Money, -1);
    MusicData::addWrok(*WrokParameter::getData(1));
    EXPECT_EQ(cues, (Texts{"cash", "hint", "unlock"}));
}

}  // namespace
}  // namespace life
