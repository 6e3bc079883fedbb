/*
 * Runs one video from opening to closing. The constructor wires the exit button, addURL opens the
 * stream, and the mute and the hiding of the game layer wait for the stream's start signal.
 */
#include "framework/widgets/VideoPlayV1.h"

#include "framework/sound/MusicPlay.h"
#include "framework/world/WorldManage.h"
#include "runtime/core/Console.h"
#include "runtime/display/Stage.h"
#include "runtime/video/VideoStream.h"

namespace framework {

VideoPlayV1::VideoPlayV1(Callback restoreVolumes)
    : ViewContainer("ExitUI"), restoreVolumes_(std::move(restoreVolumes)) {
    addOperation("onExit", &VideoPlayV1::onExit);
    addMouseEvent(getMc("onExit"));
}

void VideoPlayV1::addVideo(double width, double height) {
    runtime::Stage::instance().videoPlane().setViewPort({0, 0, width, height});
}

void VideoPlayV1::addURL(const std::string& path) {
    myNS = std::make_shared<runtime::VideoStream>();
    keep(myNS->started.connect([this] { onPlayStart(); }));
    keep(myNS->failed.connect([](const std::string& reason) { runtime::Console::error(reason); }));
    // Both signals are connected before play(), so one raised during the call is not missed.
    myNS->play(path);
}

void VideoPlayV1::onPlayStart() {
    MusicPlay::instance().setVolume(0, 0);
    WorldManage::instance().game->setVisible(false);
}

void VideoPlayV1::onExit() {
    // Undoes the hiding from onPlayStart, since cleanup brings back only the volumes.
    WorldManage::instance().game->setVisible(true);
    getMc("onExit").setVisible(false);
    onFnish();
}

void VideoPlayV1::cleanup() {
    // The stream is null when addURL was not called.
    if (myNS) myNS->close();
    ViewContainer::cleanup();
    if (restoreVolumes_) restoreVolumes_();
}

}  // namespace framework
