/*
 * Draws the game layer into an image once, at construction, and shows that still picture centred
 * on the view's origin.
 */
#include "framework/views/ScreenCanvas.h"

#include "framework/world/WorldManage.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Image.h"

namespace framework {

ScreenCanvas::ScreenCanvas() {
    const WorldManage& world = WorldManage::instance();
    const auto snapshot = std::make_shared<runtime::Image>(world.stageWidth, world.stageHeight);
    snapshot->draw(world.game->body());

    // The two offsets cancel out: with a stage width of 1000 the bitmap lies at -500 and the view
    // at 500, so the picture starts at 0 but turns about x = 500.
    const double middle = world.stageWidth / 2.0;
    const auto bitmap = std::make_shared<runtime::Bitmap>(snapshot->picture());
    bitmap->setPosition({-middle, -middle});
    body().addChild(bitmap);
    setPosition({middle, middle});
}

void ScreenCanvas::cleanup() {
    body().removeChildren();
    ViewContainer::cleanup();
}

}  // namespace framework
