/*
 * Forms the layer above the windows and, in a debug build, fills it with the side panel and three
 * command bars. The third bar owns the input fields and the export and import of the saves. An
 * import runs in two steps: onLoad() notes the form and opens the file dialog, and onFile() reads
 * the chosen file later, replaces the slots and returns to the select screen.
 */
#include "screens/scenes/UILayer.h"

#include "framework/debug/DeBugV1.h"
#include "framework/store/SaveData.h"
#include "framework/system/MovieSystem.h"
#include "life/config/SystemConifg.h"
#include "life/state/GameData.h"
#include "life/state/SlotTable.h"
#include "life/state/UserData.h"
#include "screens/debug/DeBugWin.h"
#include "screens/debug/LifeCommands.h"
#include "screens/scenes/GameLayer.h"
#include "screens/scenes/WindowsLayer.h"

namespace screens {
namespace {

using framework::FileDialogExample;
using runtime::toText;

constexpr double kPanelX = 480;
constexpr runtime::Point kFirstBar{0, 0};
constexpr runtime::Point kSecondBar{0, 20};
constexpr runtime::Point kInputBar{580, 760};

int numberIn(const framework::TextView& input) { return runtime::toInt(runtime::toNumber(input.txt().text())); }

std::string getFileName() {
    const auto& life = life::gameData();
    return life.name + "_" + toText(life.year) + "岁" + toText(life.month) + "月";
}

}  // namespace

UILayer::UILayer() {
    // The layer lies over every window, so it must not take the taps meant for them.
    setMouseEnabled(false);
    FileDialogExample::shared().FILE_TYPE = FileDialogExample::FILE_TYPE7;
    if (life::SystemConifg::instance().deBug) addDeBug();
}

void UILayer::addDeBug() {
    addView<DeBugWin>()->setX(kPanelX);
    addDebugBar(*this, playerCommands(), kFirstBar);
    addDebugBar(*this, storyCommands(), kSecondBar);

    // The bar and its fields do not exist yet. The lambdas therefore capture this and look the
    // fields up when a command runs, which must not happen before addInputTxt() below.
    DebugCommands commands = idCommands([this] { return numberIn(*myDeBugV2->myInputTxt); },
                                        [this] { return numberIn(*myDeBugV2->myInputTxt2); });
    commands.push_back({"onSave", [this] { onSave(); }});
    commands.push_back({"onLoad", [this] { onLoad(FileForm::Binary); }});
    commands.push_back({"onLoadJSON", [this] { onLoad(FileForm::Json); }});
    commands.push_back({"复制数据", {}});
    myDeBugV2 = addDebugBar(*this, std::move(commands), kInputBar);
    myDeBugV2->addInputTxt();
}

void UILayer::onSave() const {
    const runtime::Value slots = life::GameData::allUserLocalData().toValue();
    // The file holds every slot, though its name comes from the open life alone: Ann at year 23,
    // month 4, gives Ann_23岁4月.
    framework::SaveData::saveObjectByteArray(slots, getFileName(), "vyre");
    framework::MovieSystem::copyObject(slots);
}

void UILayer::onLoad(FileForm form) {
    // Kept for onFile(), which the dialog calls without saying which command opened it.
    form_ = form;
    myFileDialogExample.open();
}

void UILayer::onFile() {
    const auto slots =
        form_ == FileForm::Json ? myFileDialogExample.getData() : myFileDialogExample.getByteArrayToObject();
    // A file that can't be read never reaches replace(), and one that replace() refuses ends in
    // the same message.
    if (!slots || !life::GameData::allUserLocalData().replace(*slots)) {
        windowsLayer().addClickInfo("读取失败：这不是存档文件。\r现有的存档没有改动。");
        return;
    }
    // The number of the last slot played belongs to the old saves; left in place, it could open an
    // unrelated life from the new ones.
    userData().roleID = 0;
    gameLayer().onSelectRole();
    // Only now, or the box would close with the play scene.
    windowsLayer().addClickInfo("读取数据成功");
}

}  // namespace screens
