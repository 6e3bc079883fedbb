#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/core/RunScope.h"
#include "runtime/core/Signal.h"

namespace runtime {
class Sound;
class SoundChannel;
}  // namespace runtime

namespace framework {

/// The one sound player. Sounds overlap freely, but only the latest background and the latest effect follow later
/// changes of volume. An `id` is a library name; a `url` is the path of a sound file.
class MusicPlay {
public:
    using Channel = std::shared_ptr<runtime::SoundChannel>;
    using SoundMaker = std::function<std::shared_ptr<runtime::Sound>()>;

    static constexpr int kBackgroundLoopPlays = 10000;
    static constexpr int kEffectLoopPlays = 100000;

    static MusicPlay& instance() { return runtime::runLong<MusicPlay>(); }

    /// The library sound of that name. An unknown name is an error on the console, and gives a silent sound.
    std::shared_ptr<runtime::Sound> getSound(const std::string& className) const;
    /// What makes that sound.
    SoundMaker getClass(const std::string& className) const {
        return [this, className] { return getSound(className); };
    }

    /// A volume other than 0 is for this sound alone.
    void addEffect(const std::string& id, double volume = 0);
    void addEffectLoop(const std::string& id);
    void stopEffectLoop(const std::string& id);
    void addEffectFlow(const std::string& url, int loop = 1);
    /// Plays "./assets/sod/" + name + ".mp3".
    void addEffectFlowName(const std::string& name, int loop = 1);
    void stopEffectSound();

    /// The three "change" operations first stop everything that is playing.
    void changeBackGroundSound(const std::string& id);
    void changeBackGroundSoundLoop(const std::string& id);
    void changeBackGroundSoundLoopFlow(const std::string& url, int loop = kBackgroundLoopPlays);
    Channel addBackGroundSoundLoop(const std::string& id);
    void stopAll();

    /// Fades the background volume up to 1 (true) or down to 0 (false).
    void gradientStop(bool type);
    void setVolume(double bg = 1, double efeect = 1);
    /// Applies the two volumes to the two channels.
    void changeVolume();

    std::map<std::string, std::shared_ptr<runtime::Sound>> effectFlowList;
    std::map<std::string, Channel> effectSoundList;
    Channel backGroundSound;
    Channel effectSound;
    /// The direction of the fade: true towards 1.
    bool musicPlayOK = true;
    double backGroundMusicVolumeNum = 1;
    double effectMusicVolumeNum = 1;
    /// The volumes kept while the application is away.
    double old_backGroundMusicVolumeNum = 1;
    double old_effectMusicVolumeNum = 1;
    /// The library name last given to changeBackGroundSoundLoop().
    std::string playBackGroundSound;
    /// For a run that has no assets, such as a life without a display: any name or path plays as silence.
    bool withoutSounds = false;

private:
    std::shared_ptr<runtime::Sound> loadSound(const std::string& url) const;
    void playBackground(std::shared_ptr<runtime::Sound> sound, int plays);
    void fadeStep();

    runtime::Connection timeEvent;
};

}  // namespace framework
