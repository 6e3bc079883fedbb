#pragma once

#include <string_view>

#include "framework/loading/MovieList.h"
#include "runtime/display/Clip.h"

namespace framework {

/// The loading screen. Its clip has the bar "progress" and the marker "numInfo" with the text "info".
class LoadingV2 : public runtime::Sprite {
public:
    explicit LoadingV2(std::string_view clipName = "LoadingUI");

    /// Shows progress by stretching the bar and moving the percent marker.
    void onProgressFun(double loaded, double total);
    /// Shows progress as the bar's frame.
    void onProgressClip(double loaded, double total);
    /// Loads libraries by name, showing each one's progress; then calls `done` and leaves the display.
    void loadMovie(const std::vector<std::string>& names, std::function<void()> done);
    /// Takes the screen off the display.
    void cleanup();

    /// Null after cleanup().
    std::shared_ptr<runtime::Clip> myLoading;

private:
    /// Where the marker rests.
    int iInfoX = 0;
    MovieList movies_;
};

}  // namespace framework
