#pragma once

#include <memory>

#include "runtime/display/Clip.h"

namespace framework {
class LibraryLoader;
}

namespace bridge {

/// A document that shows a loading clip, loads the main module once it is on the stage, and shows that instead.
class MobileDocumentLoaderCore : public runtime::Clip {
public:
    static constexpr char NAME[] = "./GameV1.movie";
    /// The `type` of a document that loads the main module.
    static constexpr int kLoadsGame = 1;

    MobileDocumentLoaderCore();

    void addGameV1();
    /// Runs after the hand-over, or at once when nothing is loaded.
    virtual void onInitializeSDK() {}
    static void setToScreenCenter(runtime::DisplayObject& object);

    int type = kLoadsGame;

private:
    void onStage();
    void onLoaded();

    std::shared_ptr<framework::LibraryLoader> myLibraryLoader;
    std::shared_ptr<runtime::DisplayObject> myLoadingUI;
    runtime::Connection arrival_;
    runtime::Connection completion_;
};

}  // namespace bridge
