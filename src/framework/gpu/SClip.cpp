/*
 * Builds a clip from atlas frames and hooks it up again on every arrival on the stage.
 */
#include "framework/gpu/SClip.h"

#include "framework/gpu/Textures.h"

namespace framework {

SClip::SClip(const std::string& atlasName, const std::string& prefix)
    : PooledWrapper(framesOf(atlasName, prefix)), arrivals_(addedToStage.connect([this] { init(); })) {
    setName(prefix);
    setOnClock(true);
}

void SClip::init() {
    setFrameHandler([this] { onEnter(); });
}

void SClip::gotoAndPlay(int frame, bool looping) {
    // Callers count from 1 and the base clip from 0, so frame 1 becomes 0.
    setCurrentFrame(frame - 1);
    play();
    loop = looping;
}

void SClip::gotoAndStop(int frame) {
    stop();
    setCurrentFrame(frame - 1);
}

void SClip::dispose() {
    // Disconnected first, so a later arrival cannot call init() on a disposed clip.
    arrivals_.disconnect();
    SceneClip::dispose();
}

}  // namespace framework
