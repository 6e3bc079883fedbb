/*
 * Lays out one dot per page and then adds the marker; page -2 glides the marker to x = 60.
 */
#include "framework/widgets/PageNumList.h"

#include "framework/world/ScreenPosition.h"

namespace framework {

void PageNumList::addListX() {
    for (int page = 0; page < pageMax; ++page) addView<PageNum>(NAME1)->setX(page * pWidth);
    addChild(myPage);
    screenPosition().setToScreenCenter(*this);
}

void PageNumList::setPage(int page) { myPage->addTweenTo(0.5, {.x = -pWidth * page}); }

}  // namespace framework
