/*
 * Lets the player accept, edit or replace a proposed name. The text field holds the candidate, and
 * onSetName() copies it into the game data, marks it as confirmed, closes the window and runs the
 * callback. onPlay() first checks the text and puts a prompt in the field when it fails.
 */
#include "screens/scenes/BuildRole.h"

#include "bridge/platform/MobileInterface.h"
#include "life/config/InfoConfig.h"
#include "life/state/GameData.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

namespace screens {
namespace {

constexpr std::size_t kShortestName = 2;
constexpr int kLongestName = 8;
constexpr char kAskForName[] = "请输入名字!";

}  // namespace

BuildRole::BuildRole(std::function<void()> onNamed, std::string_view proposal)
    : WinCore2("BuildRoleUI"), backFun(std::move(onNamed)) {
    addOperation("onNewName", &BuildRole::onNewName);
    addOperation("onPlay", &BuildRole::onPlay);
    addOperation("onSetName", &BuildRole::onSetName);
    addOperation("onServerName", &BuildRole::onSetName);
    addMouseEvent();

    nameField().setMaxChars(kLongestName);
    nameField().setEditable(bridge::MobileInterface::instance().store != bridge::MobileInterface::XIAOMI_COM);
    nameField().setText(proposal.empty() ? life::InfoConfig::getName() : proposal);
    // The proposal is stored at once, but buildName is set only on confirmation.
    gameData().name = nameField().text();
}

void BuildRole::onNewName() { nameField().setText(life::InfoConfig::getName()); }

void BuildRole::onPlay() {
    const std::string name = nameField().text();
    // Counts characters and not bytes: a single Chinese character takes 3 bytes in UTF-8 but
    // counts as 1 and is refused. The prompt is long enough to pass, so it is excluded by
    // comparison.
    if (runtime::decodeUtf8(name).size() >= kShortestName && name != kAskForName) return onSetName();
    nameField().setText(kAskForName);
}

void BuildRole::onSetName() {
    // Written before backFun() runs, so that the callback finds the confirmed name.
    gameData().name = nameField().text();
    gameData().buildName = true;
    onClose();
    backFun();
}

}  // namespace screens
