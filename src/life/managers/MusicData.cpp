/*
 * Maps game events, messages and activities to sound cues and sends them to the current output.
 * The static methods pass through the single MusicData instance, so an output set there receives
 * the cues of all callers. The default output turns a cue into a file name and hands it to
 * MusicPlay.
 */
#include "life/managers/MusicData.h"

#include "framework/sound/MusicPlay.h"
#include "life/records/EventParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"

namespace life {
namespace {

using framework::MusicPlay;

std::string libraryName(std::string_view cue) { return std::string(cue) + ".wav"; }

// Three event types have a cue of their own. The rest are split by their sound type into bad news
// and good news.
const char* cueOf(const EventParameter& event) {
    switch (event.getType()) {
        case EventType::Proposal: return MusicData::merryme;
        case EventType::Boyfriend: return MusicData::boyfriend;
        case EventType::DivorceWithRescue: return MusicData::warn;
        default: return event.getSoundType() == EventSound::BadNews ? MusicData::badmessage : MusicData::goodmessage;
    }
}

}  // namespace

void SoundOutput::playEffect(std::string_view cue) { MusicPlay::instance().addEffect(libraryName(cue)); }
void SoundOutput::playBackground(std::string_view cue) {
    MusicPlay::instance().changeBackGroundSound(libraryName(cue));
}
void SoundOutput::stopEffects() { MusicPlay::instance().stopEffectSound(); }
void SoundOutput::stopAll() { MusicPlay::instance().stopAll(); }

void MusicData::addEffectFlow(std::string_view name) { instance().musicPlay().playEffect(name); }

void MusicData::addSoundFlow(std::string_view name) { instance().musicPlay().playBackground(name); }

// A skinType of 2 asks for the cue "bg2", which the default output plays as "bg2.wav".
void MusicData::addHomeBG() { addSoundFlow("bg" + runtime::toText(gameData().skinType)); }

void MusicData::addRunEvent(const EventParameter& event) { addEffectFlow(cueOf(event)); }

void MusicData::addMessage(const MessageParameter& message) {
    // Among messages only dates have a cue: one that asks a question sounds goodmessage, another
    // sounds finish.
    if (message.getType() == MessageType::Date) addEffectFlow(message.getType3() == 1 ? goodmessage : finish);
}

void MusicData::addWrok(const WrokParameter& activity) {
    if (activity.isType(ActivityType::Tiring)) addEffectFlow(hint);
    // Independent of the hint above, so a tiring activity with a sound of its own starts both
    // effects.
    if (activity.isSheet(ActivityCol::Sound)) addEffectFlow(activity.getSheetString(ActivityCol::Sound));
    instance().sodType = kAudiblePayments;
}

}  // namespace life
