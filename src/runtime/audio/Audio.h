#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Bytes.h"
#include "runtime/core/RunScope.h"
#include "runtime/core/Signal.h"

namespace runtime {

class Mixer;
class SoundChannel;

/// An encoded sound (WAV, Ogg Vorbis or MP3), from a library or from a file that may still be loading.
class Sound {
public:
    /// `bytes` must stay valid for as long as `owner` lives.
    Sound(std::string name, ByteView bytes, std::shared_ptr<const void> owner);
    /// Starts loading a sound file; channels that play it meanwhile begin when it arrives. One that cannot be read is
    /// an error on the console, and plays nothing.
    static std::shared_ptr<Sound> load(const std::string& address);

    /// The library name or the address. Sounds of one name are taken to be the same sound.
    const std::string& name() const { return name_; }

private:
    friend class Audio;

    std::string name_;
    ByteView bytes_;
    std::shared_ptr<const void> owner_;
    Connection loading_;
};

/// One playing of a sound, with a volume of its own. Dropping the handle does not stop it.
class SoundChannel {
public:
    SoundChannel(int id, std::string soundName, int plays);

    const std::string& soundName() const { return soundName_; }
    /// How many times the sound plays back to back.
    int plays() const { return plays_; }
    /// From 0 to 1.
    double volume() const { return volume_; }
    void setVolume(double volume);
    /// True once it has been told to stop; a sound that has merely reached its end does not count.
    bool stopped() const { return stopped_; }
    void stop();

private:
    friend class Audio;

    int id_;
    std::string soundName_;
    int plays_;
    double volume_ = 1;
    bool stopped_ = false;
};

/// Plays any number of sounds at once. Without a sound device it is silent, and a headless run only keeps a record.
class Audio {
public:
    /// Music is decoded while it plays; an effect is decoded once and kept.
    enum class Use { Effect, Music };

    static Audio& instance() { return runLong<Audio>(); }
    Audio();
    ~Audio();

    /// The sound starts on the next frame, so a volume set right after this call holds from its first sample.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<Sound> sound, int plays = 1, Use use = Use::Effect);
    void stopAll();

    /// Emitted with the name of each sound that is played.
    Signal<const std::string&> started;
    /// In a headless run, every channel that was started, oldest first. A test may clear it.
    std::vector<std::shared_ptr<SoundChannel>> played;

private:
    friend class Sound;
    friend class SoundChannel;

    struct Waiting {
        std::shared_ptr<SoundChannel> channel;
        std::shared_ptr<Sound> sound;
        Use use;
    };

    void startWaiting();
    /// Null in a headless run and until the first sound starts.
    static Mixer* mixerIfAny();

    std::vector<Waiting> waiting_;
    std::vector<std::weak_ptr<SoundChannel>> channels_;
    std::unique_ptr<Mixer> mixer_;
    int lastId_ = 0;
};

}  // namespace runtime
