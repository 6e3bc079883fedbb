/*
 * Gives typed access to what has been loaded of a group, and reports the group's completion or
 * failure. The getters answer a wrong index or kind with null or an empty text.
 */
#include "framework/loading/Library.h"

#include "runtime/display/Bitmap.h"

namespace framework {

runtime::PictureRef Library::pictureAt(std::size_t index) const {
    using Object = std::shared_ptr<runtime::DisplayObject>;
    const Object* object = index < dataArray.size() ? std::get_if<Object>(&dataArray[index]) : nullptr;
    // The cast gives null for a null object as well as for one that is no bitmap.
    const auto* bitmap = object ? dynamic_cast<const runtime::Bitmap*>(object->get()) : nullptr;
    return bitmap ? bitmap->picture() : nullptr;
}

std::string Library::textAt(std::size_t index) const {
    const std::string* text = index < dataArray.size() ? std::get_if<std::string>(&dataArray[index]) : nullptr;
    return text ? *text : std::string();
}

std::shared_ptr<LoaderListCore> Library::getLoaderListCore(std::size_t index) const {
    // The list does not own the loaders, so lock() gives null once a loader is gone.
    return index < loaderListCoreList.size() ? loaderListCoreList[index].lock() : nullptr;
}

void Library::onError() const {
    if (const auto callback = onErrorFun) callback();
}

void Library::onComplete() {
    isComplete = true;
    // `backFun` is emptied before the call, so it runs once, and a new one set by the callback
    // itself is kept.
    if (const auto done = std::exchange(backFun, nullptr)) done();
}

}  // namespace framework
