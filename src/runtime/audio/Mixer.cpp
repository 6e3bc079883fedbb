/*
 * Plays sounds through SDL_mixer on a thread of its own, so that opening the device and decoding
 * do not hold up the caller. The public calls wrap their arguments in commands, which a worker
 * runs in the order sent on a `Device` that it alone touches. The device opens with the first
 * sound and closes again after a spell of silence. Music is streamed when the single music slot is
 * free; otherwise it is decoded whole and played on an ordinary channel, as effects are.
 */
#include "runtime/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/core/Numbers.h"
#include "runtime/system/SharedLibrary.h"

namespace runtime {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 48;
constexpr std::chrono::seconds kSilenceCheck{2};

struct MixerLibrary {
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    ZHIYU_IMPORT(library, Mix_OpenAudioDevice);
    ZHIYU_IMPORT(library, Mix_CloseAudio);
    ZHIYU_IMPORT(library, Mix_Quit);
    ZHIYU_IMPORT(library, Mix_AllocateChannels);
    ZHIYU_IMPORT(library, Mix_LoadWAV_RW);
    ZHIYU_IMPORT(library, Mix_FreeChunk);
    ZHIYU_IMPORT(library, Mix_PlayChannelTimed);
    ZHIYU_IMPORT(library, Mix_Playing);
    ZHIYU_IMPORT(library, Mix_Volume);
    ZHIYU_IMPORT(library, Mix_HaltChannel);
    ZHIYU_IMPORT(library, Mix_LoadMUS_RW);
    ZHIYU_IMPORT(library, Mix_FreeMusic);
    ZHIYU_IMPORT(library, Mix_PlayMusic);
    ZHIYU_IMPORT(library, Mix_PlayingMusic);
    ZHIYU_IMPORT(library, Mix_VolumeMusic);
};

int mixerVolume(double volume) { return toInt(volume * MIX_MAX_VOLUME + 0.5); }

// SDL reads this memory in place and does not copy it, so the bytes must outlive the stream.
SDL_RWops* streamOf(ByteView bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

}  // namespace

/// What the mixer's thread works on. One voice at a time can be streamed; every other is decoded whole. An effect's
/// sound is kept; music that could not be streamed is let go once it has played.
class Mixer::Device : MixerLibrary {
public:
    ~Device() {
        // Closing stops playback, so no channel is still reading the effects freed next.
        close();
        for (const auto& [name, chunk] : decoded_) Mix_FreeChunk(chunk);
        if (library.usable()) Mix_Quit();
    }

    bool isOpen() const { return open_; }

    void play(Voice voice) {
        if (!open()) return;
        // Starting another stream would cut off the music that is playing, so a second piece takes
        // the channel path below.
        if (voice.streamed && !Mix_PlayingMusic()) return stream(std::move(voice));

        freePlayedMusic();
        int channel = 0;
        while (channel < kChannels && Mix_Playing(channel)) ++channel;
        Mix_Chunk* const chunk = voice.streamed ? decodeOnce(voice) : decode(voice);
        // Music is listed even if no channel was free: it then carries channel 48, which
        // `freePlayedMusic` treats as finished, so the return below does not leak it.
        if (chunk && voice.streamed) playingMusic_.push_back({channel, chunk});
        if (!chunk || channel == kChannels) return freePlayedMusic();
        voiceIds_[channel] = voice.id;
        // The volume is set before playback, since the channel still has that of its previous
        // voice.
        Mix_Volume(channel, mixerVolume(voice.volume));
        // SDL_mixer counts repeats after the first pass, so 3 plays are passed as 2; the last
        // argument sets no time limit.
        Mix_PlayChannelTimed(channel, chunk, voice.plays - 1, -1);
    }

    void setVolume(int id, double volume) {
        if (music_ && streamed_.id == id) Mix_VolumeMusic(mixerVolume(volume));
        if (const auto channel = channelOf(id)) Mix_Volume(*channel, mixerVolume(volume));
    }

    void stop(int id) {
        if (streamed_.id == id) endStream();
        // An id stays in `voiceIds_` after its sound has ended, until the channel is reused.
        // Halting such a silent channel does nothing.
        if (const auto channel = channelOf(id)) Mix_HaltChannel(*channel);
    }

    void stopAll() {
        endStream();
        if (open_) Mix_HaltChannel(-1);
    }

    /// Closes the device when it was silent at this check and at the one before.
    void checkSilence() {
        freePlayedMusic();
        const bool silent = Mix_Playing(-1) == 0 && !Mix_PlayingMusic();
        // The first silent check just sets the flag and the second closes. A sound that ends 0.5
        // seconds after a check is noticed 1.5 seconds later, and the device closes 2 seconds
        // after that, if no command arrives.
        if (std::exchange(wasSilent_, silent) && silent) close();
    }

private:
    bool open() {
        wasSilent_ = false;
        // A device that failed to open is not tried again; `missing_` also starts true when the
        // library could not be loaded.
        if (open_ || missing_) return open_;
        // Allowing no format changes makes each opening use the same format, so effects decoded
        // earlier still fit after the device is reopened.
        open_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0;
        missing_ = !open_;
        if (open_) Mix_AllocateChannels(kChannels);
        return open_;
    }

    void close() {
        endStream();
        voiceIds_ = {};
        if (std::exchange(open_, false)) Mix_CloseAudio();
        // This runs after `open_` is cleared, which makes it release every listed piece, including
        // those that were cut short.
        freePlayedMusic();
    }

    void stream(Voice voice) {
        endStream();
        music_ = Mix_LoadMUS_RW(streamOf(voice.bytes), SDL_TRUE);
        if (!music_) return reportDamaged(voice);
        Mix_VolumeMusic(mixerVolume(voice.volume));
        // Unlike the channel call, this one takes the number of plays, so nothing is subtracted.
        Mix_PlayMusic(music_, voice.plays);
        // Storing the voice keeps its id for later volume and stop commands, and its bytes alive
        // while the stream reads them.
        streamed_ = std::move(voice);
    }

    void endStream() {
        // The music is freed before the voice is cleared, since it may read the voice's bytes
        // until then.
        if (music_) Mix_FreeMusic(std::exchange(music_, nullptr));
        streamed_ = {};
    }

    Mix_Chunk* decode(const Voice& voice) {
        const auto [entry, added] = decoded_.try_emplace(voice.name);
        // The cache goes by name. A failed decode stays in it as null, so a damaged effect is
        // reported once and not decoded again.
        if (added) entry->second = decodeOnce(voice);
        return entry->second;
    }

    Mix_Chunk* decodeOnce(const Voice& voice) {
        Mix_Chunk* const chunk = Mix_LoadWAV_RW(streamOf(voice.bytes), SDL_TRUE);
        if (!chunk) reportDamaged(voice);
        return chunk;
    }

    /// A channel is taken again only after this has run, so one that is silent has finished with its music.
    void freePlayedMusic() {
        std::erase_if(playingMusic_, [this](const PlayingMusic& music) {
            const bool played = !open_ || music.channel == kChannels || !Mix_Playing(music.channel);
            if (played) Mix_FreeChunk(music.chunk);
            return played;
        });
    }

    std::optional<int> channelOf(int id) const {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (voiceIds_[channel] == id) return channel;
        }
        return std::nullopt;
    }

    /// The console belongs to the game's thread.
    static void reportDamaged(const Voice& voice) {
        std::fprintf(stderr, "zhiyu: cannot decode the sound %s: %s\n", voice.name.c_str(), SDL_GetError());
    }

    bool missing_ = !library.usable();
    bool open_ = false;
    bool wasSilent_ = false;
    // 0 marks a channel without a voice; the ids that `Audio` gives out start at 1.
    std::array<int, kChannels> voiceIds_{};
    std::map<std::string, Mix_Chunk*> decoded_;
    struct PlayingMusic {
        int channel;
        Mix_Chunk* chunk;
    };
    std::vector<PlayingMusic> playingMusic_;
    Mix_Music* music_ = nullptr;
    Voice streamed_;
};

struct Mixer::Worker {
    using Command = std::function<void(Device&)>;

    void send(Command command) {
        const std::lock_guard lock(mutex);
        commands.push_back(std::move(command));
        wake.notify_one();
    }

    void run(const std::stop_token& stop) {
        // The device lives on this thread's stack, so it is opened, used and destroyed on the same
        // thread.
        Device device;
        const auto hasWork = [this] { return !commands.empty(); };
        while (!stop.stop_requested()) {
            std::unique_lock lock(mutex);
            // With an open device the wait times out so that silence can be checked; with a closed
            // one the thread sleeps until a command or a stop request comes.
            device.isOpen() ? wake.wait_for(lock, stop, kSilenceCheck, hasWork) : wake.wait(lock, stop, hasWork);
            const auto taken = std::exchange(commands, {});
            // Commands run unlocked, so the game's thread can go on sending while a sound is
            // decoded.
            lock.unlock();
            for (const Command& command : taken) command(device);
            if (taken.empty() && device.isOpen()) device.checkSilence();
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::vector<Command> commands;
    // Declared last, the thread starts after the members it uses exist, and is stopped and joined
    // before they are destroyed.
    std::jthread thread{[this](const std::stop_token& stop) {
        run(stop);
        // SDL did not create this thread, so its thread-local data is released by hand, after
        // `run` has destroyed the device.
        SDL_TLSCleanup();
    }};
};

// SDL's subsystems may be started and stopped on the game's thread only.
Mixer::Mixer() : worker_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? std::make_unique<Worker>() : nullptr) {}

Mixer::~Mixer() {
    if (!worker_) return;
    // This joins the thread, so the device is closed before the subsystem under it is shut down.
    worker_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(Voice voice) {
    if (worker_) worker_->send([voice = std::move(voice)](Device& device) { device.play(voice); });
}

void Mixer::setVolume(int id, double volume) {
    if (worker_) worker_->send([id, volume](Device& device) { device.setVolume(id, volume); });
}

void Mixer::stop(int id) {
    if (worker_) worker_->send([id](Device& device) { device.stop(id); });
}

void Mixer::stopAll() {
    if (worker_) worker_->send(&Device::stopAll);
}

}  // namespace runtime
