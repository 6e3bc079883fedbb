/*
 * Works through a queue of names with one loader in flight at a time: loadNext() takes the front
 * name, and that loader's completion calls it again until the queue is empty. The loaders stay in
 * the list afterwards, so that unloadAll() can reach them.
 */
#include "framework/loading/MovieList.h"

#include "framework/loading/MovieLibraryManage.h"

namespace framework {

void MovieList::load(const std::vector<std::string>& names, std::function<void()> done, ProgressHandler onProgress) {
    movieList.assign(names.begin(), names.end());
    movieAllLoadComplete = std::move(done);
    onProgress_ = std::move(onProgress);
    loadNext();
}

void MovieList::loadNext() {
    if (movieList.empty()) {
        // The callback leaves the member before it runs, so it may itself call load() and store a
        // new one.
        if (const auto done = std::exchange(movieAllLoadComplete, nullptr)) done();
        return;
    }
    const std::string address = std::string(MovieLibraryManage::assetsHead) + "movie/" + movieList.front() + ".movie";
    movieList.pop_front();
    const auto& loader = myLibraryLoaderList.emplace_back(std::make_shared<LibraryLoader>(address));
    completion_ = loader->completed.connect([this] { loadNext(); });
    if (onProgress_) progress_ = loader->progressed.connect(onProgress_);
}

void MovieList::unloadAll() {
    for (const auto& loader : std::exchange(myLibraryLoaderList, {})) loader->removeAllChild();
}

}  // namespace framework
