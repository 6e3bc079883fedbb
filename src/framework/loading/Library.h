#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "framework/loading/Loader.h"
#include "runtime/xml/Xml.h"

namespace framework {

class LoaderListCore;

/// One asset group of a module's configuration, and what has been loaded of it.
class Library {
public:
    /// A module's content, an image's runtime::Bitmap, or a text.
    using Content = std::variant<std::shared_ptr<runtime::DisplayObject>, std::string>;

    explicit Library(std::vector<runtime::XmlElement> elements) : url(std::move(elements)) {}

    /// The picture of the item at `index`; null when that is no image.
    runtime::PictureRef pictureAt(std::size_t index) const;
    /// The text of the item at `index`; empty when that is no text.
    std::string textAt(std::size_t index) const;
    /// The loader of the module or image at `index`; null when there is none.
    std::shared_ptr<LoaderListCore> getLoaderListCore(std::size_t index) const;

    /// Marks the group complete and calls `backFun`.
    void onComplete();
    /// An item cannot be read: the group stalls, and `onErrorFun` is called.
    void onError() const;
    /// Drops the configuration's elements; what has been loaded stays.
    void cleanup() { url.clear(); }

    /// The group's elements, whose "item" children are the files.
    std::vector<runtime::XmlElement> url;
    std::string key;
    bool isLoadIng = false;
    bool isComplete = false;
    std::function<void()> backFun;
    ProgressHandler onProgressFun;
    std::function<void()> onErrorFun;
    /// In the order of the items.
    std::vector<Content> dataArray;
    std::vector<std::weak_ptr<LoaderListCore>> loaderListCoreList;
};

}  // namespace framework
