/*
 * Works through a group's items as a chain: loadNext() takes the front item, loadItem() fetches
 * it, and its completion stores the content and calls loadNext() again. An empty queue completes
 * the group. A failure calls only onError(), so the chain stops there.
 */
#include "framework/loading/LoaderListCore.h"

#include "framework/loading/MovieLibraryManage.h"

namespace framework {

LoaderListCore::LoaderListCore(std::shared_ptr<Library> library) : myLibrary(std::move(library)) {
    for (const runtime::XmlElement& group : myLibrary->url) {
        for (const runtime::XmlElement& item : group.childrenNamed("item")) dataList.emplace_back(item);
    }
    sourcesNumMax = static_cast<int>(dataList.size());
}

void LoaderListCore::loadNext() {
    const auto keepAlive = shared_from_this();  // The group's callback may replace the group.
    if (dataList.empty()) return myLibrary->onComplete();
    // Built before pop_front() destroys the item. Path "./assets/a.png" with version "7" becomes
    // the assets head plus "a.png?r=7".
    const std::string address = MovieLibraryManage::getAssetsHead(dataList.front().path + "?r=" + dataList.front().ver);
    dataList.pop_front();
    loadItem(address);
}

void MovieLibrary::loadItem(const std::string& address) {
    // For later items this replaces a loader that is still announcing its completion; that loader
    // must be held by a shared_ptr, so that loadBytes() can keep it alive.
    libraryLoader = std::make_shared<LibraryLoader>(address, nullptr, [library = myLibrary] { library->onError(); });
    const auto onProgress = [this](double loaded, double total) {
        if (myLibrary->onProgressFun) myLibrary->onProgressFun(loaded, total);
    };
    progress_ = libraryLoader->progressed.connect(onProgress);
    completion_ = libraryLoader->completed.connect([this] {
        myLibrary->dataArray.emplace_back(libraryLoader->content());
        // Weak, because this loader already owns the group, and a strong reference back would form
        // a cycle.
        myLibrary->loaderListCoreList.push_back(weak_from_this());
        loadNext();
    });
}

void XMLLibrary::loadItem(const std::string& address) {
    completion_ = file_.completed.connect([this] {
        // The text is copied out because the next item uses the same file_, whose load() clears
        // the data.
        myLibrary->dataArray.emplace_back(std::string(runtime::asText(file_.data)));
        loadNext();
    });
    failure_ = file_.failed.connect([this] { myLibrary->onError(); });
    file_.load(address);
}

}  // namespace framework
