#pragma once

/// The objects that every rule shares. The records among them are replaced from time to time, and the window layer
/// with every scene, so they are asked for at each use and never kept.
namespace life {

class GameData;
class MusicData;
class RoleManage;
class Scenes;
class SystemData;
class UIManage;
class UserData;
class WindowLayer;

GameData& gameData();
UserData& userData();
SystemData& systemData();
Scenes& gameLayer();
WindowLayer& windows();
RoleManage& roleManage();
UIManage& uiManage();
MusicData& musicData();

/// Sends "UI_STATE_CHANGE": the derived attributes are worked out again and every open view redraws.
void broadcastStateChange();

}  // namespace life
