/*
 * Keeps the asset groups by key and starts their loading. init() must come first, as it creates
 * the groups that load() looks up. load() hands the callbacks to the group's Library and then lets
 * a loader fill it item by item.
 */
#include "framework/loading/MovieLibraryManage.h"

#include "framework/helpers/StringTool.h"
#include "framework/loading/LoaderListCore.h"
#include "runtime/core/Console.h"

namespace framework {

std::string MovieLibraryManage::getAssetsHead(std::string_view path) {
    // Both parts are removed wherever they stand, not only in front: "./assets/ui/a.png" becomes
    // "ui/a.png" behind assetsHead.
    return assetsHead + StringTool::deleteAll("assets/", StringTool::deleteAll("./", path));
}

void MovieLibraryManage::loadMovie(const std::vector<std::string>& names, std::function<void()> done) {
    movies_.load(names, std::move(done));
}

void MovieLibraryManage::init(runtime::XmlElement assets) {
    myXMLList = std::move(assets);
    for (const char* key : {IMG1, XML1, MOVIE1}) addLibrary(key);
}

std::shared_ptr<Library> MovieLibraryManage::addLibrary(const std::string& key) {
    Group& group = dataList[key];
    // Replacing the whole entry also lets go of its loader; the new group starts as neither
    // loading nor complete.
    group = {.library = std::make_shared<Library>(myXMLList.childrenNamed(key))};
    return group.library;
}

std::shared_ptr<Library> MovieLibraryManage::getData(const std::string& key) const {
    const auto found = dataList.find(key);
    return found == dataList.end() ? nullptr : found->second.library;
}

void MovieLibraryManage::load(const std::string& key, std::function<void()> done, LoadType type) {
    const auto library = getData(key);
    if (!library) return runtime::Console::error("there is no asset group \"" + key + '"');
    library->key = key;
    library->onProgressFun = onProgressFun;
    library->onErrorFun = onErrorFun;
    library->backFun = std::move(done);
    // For a finished group `done` is called at once, before load() returns.
    if (library->isComplete) return library->onComplete();
    // A call while the group is loading has only replaced the callbacks above, so the latest
    // `done` is the one that gets called.
    if (std::exchange(library->isLoadIng, true)) return;

    std::shared_ptr<LoaderListCore>& loader = dataList[key].loader;
    if (type == XML_TYPE) {
        loader = std::make_shared<XMLLibrary>(library);
    } else {
        loader = std::make_shared<MovieLibrary>(library);
    }
    // The loader is stored before this call because loadNext() needs a shared_ptr that owns it,
    // and the map entry keeps it alive between items.
    loader->loadNext();
}

}  // namespace framework
