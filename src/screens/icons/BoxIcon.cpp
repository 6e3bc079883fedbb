/*
 * Wraps a packaged picture in a view that can be placed like any other.
 */
#include "screens/icons/BoxIcon.h"

#include "framework/views/ImageLoader.h"
#include "runtime/core/Numbers.h"

namespace screens {

// Id 7 loads ./assets/image/icon/7.png.
std::shared_ptr<BoxIcon> BoxIcon::getImageIconID(int id, runtime::Point place) {
    auto icon = std::make_shared<BoxIcon>("./assets/image/icon/" + runtime::toText(id) + ".png");
    icon->setPosition(place);
    return icon;
}

BoxIcon::BoxIcon(std::string_view path) { addView<framework::ImageLoader>(path); }

}  // namespace screens
