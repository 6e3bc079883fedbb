/*
 * Shows a picture through a loader borrowed from the pool under its url, or a new one if none
 * waits. Asking the pool also opens it for that url, which is what lets cleanup() hand the loader
 * back.
 */
#include "framework/views/ImageLoader.h"

#include "framework/loading/LibraryLoader.h"
#include "framework/loading/MovieLibraryManage.h"
#include "framework/views/ObjectPoolingManage.h"

namespace framework {

ImageLoader::ImageLoader(std::string_view address, Callback onComplete, bool exact)
    : url(exact ? std::string(address) : MovieLibraryManage::getAssetsHead(address)),
      myLoader(std::dynamic_pointer_cast<LibraryLoader>(ObjectPoolingManage::getObj(url))) {
    if (!myLoader) {
        // The loader can outlive this view in the pool, hence the guard around the callback.
        myLoader =
            std::make_shared<LibraryLoader>(url, onComplete ? Callback(guard(std::move(onComplete))) : Callback());
    } else if (onComplete) {
        onComplete();
    }
    body().addChild(myLoader);
}

void ImageLoader::cleanup() {
    if (myLoader) {
        myLoader->removeFromParent();
        ObjectPoolingManage::addObj(url, std::exchange(myLoader, nullptr));
    }
    ViewContainer::cleanup();
}

}  // namespace framework
