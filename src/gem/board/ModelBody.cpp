/*
 * Builds the optional atlas clip of a board view and fixes the order in which the view is torn
 * down.
 */
#include "gem/board/ModelBody.h"

#include "gem/board/GlobalData.h"

namespace gem {

ModelBody::ModelBody(const std::string& prefix, bool centreClip)
    : libID(prefix), mySClip(prefix.empty() ? nullptr : addMc(prefix, centreClip)) {}

std::shared_ptr<framework::SClip> ModelBody::addMc(const std::string& prefix, bool centreClip) {
    auto clip = addNode<ViewSClip>(GlobalData::GEM_ASSETS, prefix);
    displayObjectUtils().setAmong();
    // A clip of 60 x 40 goes to (-30, -20), so its middle lies on the view's origin.
    if (centreClip) clip->setPosition({-clip->width() / 2, -clip->height() / 2});
    return clip;
}

// Final, so subclasses release their own things in cleanup().
void ModelBody::dispose() {
    ViewSSpriteBody::dispose();
    cleanup();
}

}  // namespace gem
