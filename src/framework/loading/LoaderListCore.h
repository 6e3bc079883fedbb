#pragma once

#include <deque>
#include <memory>
#include <string>

#include "framework/data/XMLConfig.h"
#include "framework/loading/ByteLoader.h"
#include "framework/loading/Library.h"
#include "framework/loading/LibraryLoader.h"

namespace framework {

/// Loads the items of one asset group one after another, in document order.
class LoaderListCore : public std::enable_shared_from_this<LoaderListCore> {
public:
    explicit LoaderListCore(std::shared_ptr<Library> library);
    virtual ~LoaderListCore() = default;

    /// Starts the next item, or completes the group when none is left.
    void loadNext();

    const std::shared_ptr<Library> myLibrary;
    /// How many items the group has.
    int sourcesNumMax = 0;

private:
    /// Adds the item's content to the group when it has arrived, and calls loadNext().
    virtual void loadItem(const std::string& address) = 0;

    /// The items not yet started.
    std::deque<XMLItem> dataList;
};

/// The group loader of module files and images.
class MovieLibrary : public LoaderListCore {
public:
    using LoaderListCore::LoaderListCore;

private:
    void loadItem(const std::string& address) override;

    std::shared_ptr<LibraryLoader> libraryLoader;
    runtime::Connection progress_;
    runtime::Connection completion_;
};

/// The group loader of texts.
class XMLLibrary : public LoaderListCore {
public:
    using LoaderListCore::LoaderListCore;

private:
    void loadItem(const std::string& address) override;

    ByteLoader file_;
    runtime::Connection failure_;
    runtime::Connection completion_;
};

}  // namespace framework
