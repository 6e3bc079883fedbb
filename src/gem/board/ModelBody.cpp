#include "gem/board/ModelBody.h"

#include "gem/start/GameAssetsManage.h"

namespace gem {

std::shared_ptr<framework::SClip> ModelBody::addMc(const std::string& prefix) {
    auto clip = addNode<ViewSClip>(AssestManage::GEM_ASSETS, prefix);
    displayObjectUtils().setAmong();
    return clip;
}

void ModelBody::dispose() {
    ViewSSpriteBody::dispose();
    cleanup();
}

}  // namespace gem
