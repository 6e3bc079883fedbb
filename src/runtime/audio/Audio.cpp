/*
 * Keeps track of playing sounds on the game's side and forwards them to the mixer. Playing queues
 * a channel with its sound; a posted call to `startWaiting`, or the end of a file load, hands over
 * what is ready. Stopping and volume changes are noted on the channel first, so they also take
 * effect on one that has not started. The mixer is created when the first sound is handed over.
 */
#include "runtime/audio/Audio.h"

#include <algorithm>

#include "runtime/audio/Mixer.h"
#include "runtime/core/Console.h"
#include "runtime/core/Environment.h"
#include "runtime/core/Scheduler.h"
#include "runtime/io/Loading.h"

namespace runtime {

Sound::Sound(std::string name, ByteView bytes, std::shared_ptr<const void> owner)
    : name_(std::move(name)), bytes_(bytes), owner_(std::move(owner)) {}

std::shared_ptr<Sound> Sound::load(const std::string& address) {
    auto sound = std::make_shared<Sound>(address, ByteView(), nullptr);
    sound->loading_ = startLoad({address}, [self = sound.get()](LoadResult result) {
        if (!result.ok()) Console::error(result.error);
        const auto bytes = std::make_shared<FileBytes>(std::move(result.bytes));
        // The view points into the file bytes, so `owner_` must hold them for as long as the view
        // is used.
        self->bytes_ = *bytes;
        self->owner_ = bytes;
        // `startWaiting` treats a connected `loading_` as still loading, so it is cut before that
        // call; otherwise the sound would be queued again.
        self->loading_.disconnect();
        Audio::instance().startWaiting();
    });
    return sound;
}

SoundChannel::SoundChannel(int id, std::string soundName, int plays)
    : id_(id), soundName_(std::move(soundName)), plays_(std::max(plays, 1)) {}

void SoundChannel::setVolume(double volume) {
    // Negative values and NaN fail the comparison and become 0; 1.5 becomes 1. An unchanged volume
    // is not sent.
    const double before = std::exchange(volume_, volume > 0 ? std::min(volume, 1.0) : 0);
    Mixer* const mixer = Audio::mixerIfAny();
    if (mixer && !stopped_ && volume_ != before) mixer->setVolume(id_, volume_);
}

void SoundChannel::stop() {
    Mixer* const mixer = Audio::mixerIfAny();
    if (!std::exchange(stopped_, true) && mixer) mixer->stop(id_);
}

Audio::Audio() = default;
Audio::~Audio() = default;

Mixer* Audio::mixerIfAny() {
    const Audio* const audio = runLongIfAlive<Audio>();
    return audio ? audio->mixer_.get() : nullptr;
}

std::shared_ptr<SoundChannel> Audio::play(std::shared_ptr<Sound> sound, int plays, Use use) {
    auto channel = std::make_shared<SoundChannel>(++lastId_, sound->name(), plays);
    started.emit(channel->soundName());
    if (Environment::instance().headless) played.push_back(channel);
    // Channels are held weakly, so entries whose handles are gone are dropped here to keep the
    // list from growing.
    std::erase_if(channels_, [](const auto& held) { return held.expired(); });
    channels_.push_back(channel);
    waiting_.push_back({channel, std::move(sound), use});
    Scheduler::instance().post([this] { startWaiting(); });
    return channel;
}

void Audio::stopAll() {
    for (const auto& held : std::exchange(channels_, {})) {
        if (const auto channel = held.lock()) channel->stopped_ = true;
    }
    // This also silences sounds whose channel handles were dropped and which the loop above cannot
    // reach.
    if (mixer_) mixer_->stopAll();
}

void Audio::startWaiting() {
    // The queue is taken out first, so sounds that are still loading can be put back without
    // disturbing the loop.
    for (Waiting& waiting : std::exchange(waiting_, {})) {
        const SoundChannel& channel = *waiting.channel;
        const Sound& sound = *waiting.sound;
        if (channel.stopped_) continue;
        if (sound.loading_.connected()) {
            waiting_.push_back(std::move(waiting));
        } else if (!sound.bytes_.empty() && !Environment::instance().headless) {
            if (!mixer_) mixer_ = std::make_unique<Mixer>();
            mixer_->play({channel.id_, sound.name_, sound.bytes_, sound.owner_, channel.plays_, channel.volume_,
                          waiting.use == Use::Music});
        }
    }
}

}  // namespace runtime
