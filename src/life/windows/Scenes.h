#pragma once

#include <memory>

#include "life/windows/WindowLayer.h"
#include "runtime/core/Lifetime.h"

namespace life {

/// What the rules ask of the scene controller. The one that is alive is the run's: it registers itself when it is
/// constructed, and a rule that asks for it while there is none throws std::logic_error.
class Scenes {
public:
    static Scenes& instance();

    Scenes();
    virtual ~Scenes();
    Scenes(const Scenes&) = delete;
    Scenes& operator=(const Scenes&) = delete;

    /// The window layer of the scene that is showing. Where there is none, what is opened on it goes nowhere.
    WindowLayer& windows();
    /// Expires when the scene that is showing is left.
    std::weak_ptr<void> stay() const { return stay_.watch(); }

    virtual void onBackHome() = 0;
    /// These go onto the world's windows layer, above every scene.
    virtual void showNotice(std::shared_ptr<TapBox> box) = 0;
    virtual void showConsentDialog() = 0;
    virtual void showLoginWindow() = 0;
    /// The event browser of debug builds.
    virtual void showEventBrowser() = 0;

protected:
    /// To be called at every change of scene, with the new scene's window layer or, for the home screen, with none.
    void enterScene(std::weak_ptr<WindowLayer> layer);

private:
    std::weak_ptr<WindowLayer> layer_;
    std::unique_ptr<WindowLayer> nowhere_;
    runtime::Lifetime stay_;
};

}  // namespace life
