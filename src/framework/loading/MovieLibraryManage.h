#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/loading/Library.h"
#include "framework/loading/MovieList.h"
#include "runtime/core/RunScope.h"

namespace framework {

/// Loads asset libraries by name, and the asset groups of a module's configuration, one file at a time. A file that
/// cannot be read stalls its list or group for good.
class MovieLibraryManage {
public:
    /// Whether a group's items are modules and images, or texts.
    enum LoadType { MOVIE_TYPE, XML_TYPE };

    static constexpr char MOVIE1[] = "movie1";
    static constexpr char XML1[] = "xml1";
    static constexpr char IMG1[] = "img1";
    /// The assets root.
    static constexpr char assetsHead[] = "./assets/";

    static MovieLibraryManage& instance() { return runtime::runLong<MovieLibraryManage>(); }

    /// The path rule: drops every "./" and "assets/", and puts the assets root in front.
    static std::string getAssetsHead(std::string_view path);

    /// Loads "./assets/movie/<name>.movie" for each name in turn, and then calls `done`.
    void loadMovie(const std::vector<std::string>& names, std::function<void()> done);
    void removeAllMovie() { movies_.unloadAll(); }

    /// Keeps the configuration's "assets" element and makes its three groups afresh.
    void init(runtime::XmlElement assets);
    /// Makes a group afresh from the children of that name.
    std::shared_ptr<Library> addLibrary(const std::string& key);
    /// Null for a group that was never made.
    std::shared_ptr<Library> getData(const std::string& key) const;
    /// A complete group calls `done` at once. One that is still loading only takes it in place of the earlier one.
    void load(const std::string& key, std::function<void()> done, LoadType type = MOVIE_TYPE);
    /// Drops the groups.
    void cleanup() { dataList.clear(); }

    /// Both are handed to a group when load() is called.
    ProgressHandler onProgressFun;
    std::function<void()> onErrorFun;

private:
    struct Group {
        std::shared_ptr<Library> library;
        std::shared_ptr<LoaderListCore> loader;
    };

    runtime::XmlElement myXMLList;
    std::map<std::string, Group> dataList;
    MovieList movies_;
};

}  // namespace framework
