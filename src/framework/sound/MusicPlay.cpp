/*
 * Plays backgrounds and effects and keeps the latest channel of each. A new sound's channel is
 * stored first, and changeVolume() then pushes the two volume fields to the stored channels; the
 * fade uses the same path, moving the background volume step by step. Sounds come from the
 * libraries by name or from files by path.
 */
#include "framework/sound/MusicPlay.h"

#include "framework/sound/MusicMenu.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Console.h"
#include "runtime/core/Scheduler.h"
#include "runtime/movie/SymbolDomain.h"

namespace framework {
namespace {

using runtime::Audio;
using runtime::Sound;

// A full fade between 0 and 1 takes about 20 steps of 0.05, one every 50 milliseconds, and so
// about a second.
constexpr double kFadeMilliseconds = 50;
constexpr double kFadeStep = 0.05;

}  // namespace

std::shared_ptr<Sound> MusicPlay::getSound(const std::string& className) const {
    if (auto sound = runtime::SymbolDomain::instance().findSound(className)) return sound;
    if (!withoutSounds) runtime::Console::error("no library has the sound \"" + className + "\"");
    // Callers always get a sound object, so they can play the result without a null check.
    return std::make_shared<Sound>(className, runtime::ByteView(), nullptr);
}

void MusicPlay::addEffect(const std::string& id, double volume) {
    effectSound = Audio::instance().play(getSound(id));
    // Zero stands for "no volume of its own" and takes the shared effect volume. Any other value
    // is used as given unless the background is at 0, which mutes it too: 0.5 plays at 0.5 or at
    // 0. It holds until changeVolume() next runs while this is the latest effect.
    if (volume == 0) return changeVolume();
    effectSound->setVolume(backGroundMusicVolumeNum == 0 ? 0 : volume);
}

void MusicPlay::addEffectLoop(const std::string& id) {
    // The old loop is stopped before its entry is overwritten, since stopEffectLoop() could not
    // reach it afterwards.
    stopEffectLoop(id);
    effectSoundList[id] = effectSound = Audio::instance().play(getSound(id), kEffectLoopPlays);
    changeVolume();
}

void MusicPlay::stopEffectLoop(const std::string& id) {
    if (const auto loop = effectSoundList.find(id); loop != effectSoundList.end()) loop->second->stop();
}

void MusicPlay::addEffectFlow(const std::string& url, int loop) {
    auto& sound = effectFlowList[url];
    // A path is loaded on its first use and its sound kept in the map, so later plays share it.
    if (!sound) sound = loadSound(url);
    effectSound = Audio::instance().play(sound, loop);
    changeVolume();
}

void MusicPlay::addEffectFlowName(const std::string& name, int loop) {
    addEffectFlow("./assets/sod/" + name + ".mp3", loop);
}

void MusicPlay::stopEffectSound() {
    if (effectSound) effectSound->stop();
}

void MusicPlay::changeBackGroundSound(const std::string& id) {
    stopAll();
    playBackground(getSound(id), 1);
}

void MusicPlay::changeBackGroundSoundLoop(const std::string& id) {
    playBackGroundSound = id;
    stopAll();
    addBackGroundSoundLoop(id);
}

void MusicPlay::changeBackGroundSoundLoopFlow(const std::string& url, int loop) {
    runtime::Console::trace("1.什么地址：" + url);
    stopAll();
    playBackground(loadSound(url), loop);
}

MusicPlay::Channel MusicPlay::addBackGroundSoundLoop(const std::string& id) {
    playBackground(getSound(id), kBackgroundLoopPlays);
    return backGroundSound;
}

std::shared_ptr<Sound> MusicPlay::loadSound(const std::string& url) const {
    // Without sounds the path is looked up as if it were a library name, which avoids the file and
    // reports no error.
    return withoutSounds ? getSound(url) : Sound::load(url);
}

void MusicPlay::playBackground(std::shared_ptr<Sound> sound, int plays) {
    backGroundSound = Audio::instance().play(std::move(sound), plays, Audio::Use::Music);
    changeVolume();
}

void MusicPlay::stopAll() { Audio::instance().stopAll(); }

void MusicPlay::gradientStop(bool type) {
    musicPlayOK = type;
    timeEvent = runtime::Scheduler::instance().every(kFadeMilliseconds, [this] { fadeStep(); });
}

void MusicPlay::fadeStep() {
    double& volume = backGroundMusicVolumeNum;
    if (musicPlayOK ? volume < 1 : volume > 0) {
        volume += musicPlayOK ? kFadeStep : -kFadeStep;
    } else {
        // Steps of 0.05 add up inexactly in floating point, so the end value is set outright
        // before the timer stops.
        volume = musicPlayOK ? 1 : 0;
        timeEvent.disconnect();
    }
    changeVolume();
}

void MusicPlay::setVolume(double bg, double efeect) {
    backGroundMusicVolumeNum = bg;
    effectMusicVolumeNum = efeect;
    changeVolume();
}

void MusicPlay::changeVolume() {
    if (backGroundSound) {
        backGroundSound->setVolume(backGroundMusicVolumeNum);
        // Without an effects button the background volume wins as soon as a background has been
        // started: setVolume(0.5, 1) then leaves both at 0.5. Before that the effect volume stays
        // as it was set.
        if (!MusicMenu::instance().musicBtn) effectMusicVolumeNum = backGroundMusicVolumeNum;
    }
    if (effectSound) effectSound->setVolume(effectMusicVolumeNum);
}

}  // namespace framework
