#pragma once

#include <memory>
#include <string>

#include "runtime/core/Bytes.h"

namespace runtime {

/// The sound device. Opening it and decoding take time, so all is done on a thread of its own, in the order asked.
/// The device is closed after a while of silence: an open one keeps the processor awake.
class Mixer {
public:
    struct Voice {
        int id = 0;
        std::string name;
        ByteView bytes;
        std::shared_ptr<const void> owner;
        int plays = 1;
        double volume = 1;
        bool streamed = false;
    };

    Mixer();
    ~Mixer();

    void play(Voice voice);
    /// Both do nothing for a voice that has ended.
    void setVolume(int id, double volume);
    void stop(int id);
    void stopAll();

private:
    class Device;
    struct Worker;

    std::unique_ptr<Worker> worker_;
};

}  // namespace runtime
