#pragma once

#include "framework/views/ViewContainer.h"

namespace runtime {
class VideoStream;
}

namespace framework {

/// Plays a packaged video beneath an exit button. While it plays the game's sound is muted and the game layer hidden.
/// Call addVideo() and addURL(), then add it to the windows layer. It stays until the button is tapped.
class VideoPlayV1 : public ViewContainer {
public:
    /// `restoreVolumes` sets the player's own volumes again when the view closes.
    explicit VideoPlayV1(Callback restoreVolumes);

    /// Says how large the picture is shown.
    void addVideo(double width = 320, double height = 240);
    void addURL(const std::string& path);
    void onExit();
    /// Stops the video and closes the view.
    void onFnish() { removeAllChild(); }

    void cleanup() override;

private:
    void onPlayStart();

    Callback restoreVolumes_;
    std::shared_ptr<runtime::VideoStream> myNS;
};

}  // namespace framework
