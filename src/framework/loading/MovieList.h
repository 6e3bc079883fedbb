#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/loading/LibraryLoader.h"

namespace framework {

/// Loads the libraries "./assets/movie/<name>.movie" one after another. One that fails stalls the list.
class MovieList {
public:
    /// An empty list is done at once.
    void load(const std::vector<std::string>& names, std::function<void()> done, ProgressHandler onProgress = {});
    /// Closes every loader made so far.
    void unloadAll();

private:
    void loadNext();

    std::deque<std::string> movieList;
    std::function<void()> movieAllLoadComplete;
    ProgressHandler onProgress_;
    std::vector<std::shared_ptr<LibraryLoader>> myLibraryLoaderList;
    runtime::Connection completion_;
    runtime::Connection progress_;
};

}  // namespace framework
