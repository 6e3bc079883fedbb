#pragma once

#include <list>
#include <map>
#include <memory>

#include "runtime/core/RunScope.h"
#include "runtime/display/Geometry.h"
#include "runtime/tween/Tweenable.h"

namespace framework {

/// Jitters anything that has a position, on the frame driver. A target's home is where its first shake found it.
class Shake {
public:
    static Shake& instance() { return runtime::runLong<Shake>(); }

    Shake();
    ~Shake();

    /// Throws the target up to power / 2 off its home for `frames` frames, and then puts it back.
    void init(runtime::Tweenable& target, double power = 2, int frames = 20);
    /// Stops the jitter that was started last on the target, where it is. Nothing stops when that one is over.
    void remove(const runtime::Tweenable& target);

private:
    class Jitter;
    struct Record {
        runtime::Point home;
        /// The serial number of its newest jitter.
        long newest = 0;
    };

    std::map<std::weak_ptr<void>, Record, std::owner_less<>> records_;
    std::list<Jitter> jitters_;
    long started_ = 0;
};

}  // namespace framework
