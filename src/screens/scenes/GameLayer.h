#pragma once

#include <memory>

#include "life/windows/Scenes.h"
#include "screens/bases/ViewBody.h"

namespace screens {

class GamePlay;
class UILayer;

/// The scene controller: it holds the home screen, the slot screen or the play scene, and the layers that go with it.
class GameLayer : public ViewBody, public life::Scenes {
public:
    /// Made on first use, showing the home screen.
    static GameLayer& instance() { return *shared(); }
    static const std::shared_ptr<GameLayer>& shared();

    GameLayer();

    /// The slot screen, which goes straight on when there is no choice to make.
    void onSelectRole();
    /// Enters play with the live life.
    void onPlay();
    void onBackHome() override;

    void showNotice(std::shared_ptr<life::TapBox> box) override;
    void showConsentDialog() override;
    void showLoginWindow() override;
    void showEventBrowser() override;

    /// A scene that has been left stays here, closed, until the next of its kind replaces it.
    std::shared_ptr<WindowsLayer> myWindowsLayer;
    std::shared_ptr<ViewBody> myEffectLayer;
    std::shared_ptr<UILayer> myUILayer;
    std::shared_ptr<GamePlay> myGamePlay;

private:
    void onHome();
    void renewWindowsLayer();
};

}  // namespace screens
