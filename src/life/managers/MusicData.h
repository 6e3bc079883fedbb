#pragma once

#include <string>
#include <string_view>

#include "life/managers/ManageCore.h"
#include "life/records/Fwd.h"

namespace life {

/// Where the cues are played: on the sound player, unless a run with no sound library puts something in its place.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    virtual void playEffect(std::string_view cue);
    virtual void playBackground(std::string_view cue);
    virtual void stopEffects();
    virtual void stopAll();
};

/// The sound cues, and which of them goes with an event, a message or an activity.
class MusicData : public ManageCore {
public:
    static constexpr const char* money = "money";
    static constexpr const char* cash = "cash";
    static constexpr const char* finish = "finish";
    static constexpr const char* die = "die";
    static constexpr const char* paymoney = "paymoney";
    static constexpr const char* merryme = "merryme";
    static constexpr const char* boyfriend = "boyfriend";
    static constexpr const char* warn = "warn";
    static constexpr const char* badmessage = "badmessage";
    static constexpr const char* goodmessage = "goodmessage";
    static constexpr const char* merried = "merried";
    static constexpr const char* addBaby = "addBaby";
    static constexpr const char* hint = "hint";
    static constexpr const char* bighint = "bighint";
    static constexpr const char* gameOver = "gameOver";
    static constexpr const char* unlock = "unlock";
    static constexpr const char* open = "open";
    static constexpr const char* busy = "busy";
    static constexpr const char* notice = "notice";
    static constexpr const char* nextpage = "nextpage";

    /// The values of `sodType`.
    static constexpr int kAudiblePayments = 1;
    static constexpr int kSilentPayments = 2;

    static MusicData& instance() { return runtime::runLong<MusicData>(); }

    /// Plays the cue once, over whatever is playing.
    static void addEffectFlow(std::string_view name);
    /// Stops all sounds and plays the cue once as the background.
    static void addSoundFlow(std::string_view name);
    /// The tune of the life's theme.
    static void addHomeBG();
    static void addRunEvent(const EventParameter& event);
    static void addMessage(const MessageParameter& message);
    static void addWrok(const WrokParameter& activity);

    SoundOutput& musicPlay() { return output_ ? *output_ : soundPlayer_; }
    /// With none, the cues go to the sound player again.
    void setOutput(SoundOutput* output) { output_ = output; }

    /// Choosing a date silences payments until the next activity is completed.
    int sodType = kAudiblePayments;

private:
    SoundOutput soundPlayer_;
    SoundOutput* output_ = nullptr;
};

}  // namespace life
