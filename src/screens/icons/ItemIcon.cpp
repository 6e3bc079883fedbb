/*
 * Makes icons that show one frame of a named clip.
 */
#include "screens/icons/ItemIcon.h"

#include "life/records/WrokParameter.h"

namespace screens {

std::shared_ptr<ItemIcon> ItemIcon::getClassIcon(std::string_view className, runtime::Point place) {
    auto icon = std::make_shared<ItemIcon>(className);
    icon->setPosition(place);
    return icon;
}

// The id is the frame: activity 5 shows frame 5.
void ItemIcon::initWK(const life::WrokParameter& activity) { addID(activity.id); }

}  // namespace screens
