/*
 * Builds and shows the game's own right-click menu from the entries in myContextMenu. init() adds
 * the standard entries and subscribes to the stage's menu requests; each request runs open(),
 * which lays the entries out as rows on a sheet over the stage, and a tap on that sheet runs
 * close(). The rows are made anew at each opening, so a changed list shows the next time.
 */
#include "framework/system/RightKeyV1.h"

#include <algorithm>

#include "framework/system/SendURL.h"
#include "framework/views/Children.h"
#include "runtime/display/Stage.h"
#include "runtime/system/SystemServices.h"

namespace framework {
namespace {

using runtime::Sprite;
using runtime::Stage;

constexpr double kMenuWidth = 240;
constexpr double kRowHeight = 36;
constexpr double kPadding = 12;
constexpr runtime::Rgb kPaper = 0xFFFFFF;
constexpr runtime::Rgb kLine = 0xA0A0A0;

}  // namespace

void RightKeyV1::init(Sprite& world) {
    // Held weakly, so the menu does not keep the world alive; open() must lock it and gives up
    // once it is gone.
    myWorld = world.weak_from_this();
    addCustomMenuItems();
    requests_ = Stage::instance().contextMenuRequested.connect([this](runtime::Point place) { open(place); });
}

void RightKeyV1::addCustomMenuItems() {
    myContextMenu.push_back({"版本号：2012/11/1 15:40"});
    myContextMenu.push_back({"TOQ"});
}

void RightKeyV1::setFullScreen(bool fullScreen) {
    Stage::instance().fullScreen = fullScreen;
    // The last entry is replaced whatever it holds, so the list keeps its length; an empty list
    // grows to one entry.
    if (!myContextMenu.empty()) myContextMenu.pop_back();
    myContextMenu.push_back(
        {fullScreen ? "退出全屏" : "全屏", [this, fullScreen] { setFullScreen(!fullScreen); }, true});
}

void RightKeyV1::gb() const { runtime::SystemServices::instance().requestQuit(); }

void RightKeyV1::wz() const { SendURL::openURL(""); }

void RightKeyV1::open(runtime::Point place) {
    // Comes before the checks, so at most one sheet is open, and a request without a world on the
    // stage still takes the old menu away.
    close();
    const auto world = myWorld.lock();
    if (!world || !world->stage()) return;

    const double height = kRowHeight * static_cast<double>(myContextMenu.size());
    // Pulls the menu back from the right and bottom edges. Three entries are 108 high, so the top
    // lies at Stage::kHeight - 108 at the lowest.
    runtime::Point corner{std::min(place.x, Stage::kWidth - kMenuWidth), std::min(place.y, Stage::kHeight - height)};
    sheet_ = std::make_shared<Sprite>();
    sheet_->graphics().fillRect({0, 0, Stage::kWidth, Stage::kHeight}, kPaper, 0);
    // One unit larger on each side than the rows drawn over it, so a thin border stays visible.
    sheet_->graphics().fillRect(runtime::Rect{corner.x, corner.y, kMenuWidth, height}.inflated(1, 1), kLine);
    sheet_->tapped.connect([this](const runtime::PointerEvent&) { close(); }).detach();
    for (const Item& item : myContextMenu) {
        const auto row = makeRow(item);
        row->setPosition(corner);
        sheet_->addChild(row);
        corner.y += kRowHeight;
    }
    Stage::instance().addChild(sheet_);
}

std::shared_ptr<Sprite> RightKeyV1::makeRow(const Item& item) {
    // The padding comes off both sides: 240 - 2 * 12 leaves 216 for the text.
    const auto caption = std::make_shared<runtime::TextField>(
        kMenuWidth - 2 * kPadding, kRowHeight, runtime::TextStyle{.verticalAlign = runtime::VerticalAlign::Middle});
    caption->setText(item.caption);
    caption->setX(kPadding);

    auto row = std::make_shared<Sprite>();
    row->setName(item.caption);
    row->setMouseChildren(false);
    row->graphics().fillRect({0, 0, kMenuWidth, kRowHeight}, kPaper);
    if (item.separatorBefore) row->graphics().fillRect({0, 0, kMenuWidth, 1}, kLine);
    row->addChild(caption);
    // The row needs its own copy of the action, because setFullScreen() removes the entry from
    // myContextMenu while that entry's action is running.
    if (item.action) row->tapped.connect([action = item.action](const runtime::PointerEvent&) { action(); }).detach();
    return row;
}

void RightKeyV1::close() {
    // Empties sheet_ before discarding, so a second close() finds null and does nothing, while the
    // local pointer keeps the sheet alive.
    if (const auto sheet = std::move(sheet_)) discard(*sheet);
}

}  // namespace framework
