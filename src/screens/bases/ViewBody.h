#pragma once

#include <string_view>

#include "framework/views/ViewContainer.h"
#include "life/state/Shared.h"

namespace life {
class GameManage;
}

namespace screens {

class GameLayer;
class WindowsLayer;

/// The base of every view of the life simulation, with short ways to the objects that they all share.
class ViewBody : public framework::ViewContainer {
public:
    explicit ViewBody(std::string_view className = {}) : ViewContainer(className) {}

    static GameLayer& gameLayer();
    /// The window layer of the slot screen or of the play scene; the home screen has none.
    static WindowsLayer& windowsLayer();
    static life::GameData& gameData() { return life::gameData(); }
    static life::UserData& userData() { return life::userData(); }
    static life::SystemData& systemData() { return life::systemData(); }
    static life::GameManage& gameManage();

protected:
    /// Adds an empty child view that takes no taps itself.
    std::shared_ptr<ViewBody> addLayer();
};

/// A full-screen scene. Building one closes the scene before it, whose picture fades out.
class SceneViewBody : public ViewBody {
public:
    explicit SceneViewBody(std::string_view className);
};

}  // namespace screens
