#pragma once

#include "framework/loading/Loader.h"

namespace framework {

/// The loader of a whole game module, which runs once the loader is on the stage.
class MovieLoader : public Loader {
public:
    explicit MovieLoader(std::function<void()> onComplete = {}, std::function<void()> onError = {})
        : Loader(std::move(onComplete), std::move(onError)) {}

    void onLoad(const std::string& address) { load(address); }
    /// Takes the loader off the display and unloads it.
    void removeAllChild(bool removeMe = true) override;
};

}  // namespace framework
