/*
 * Starts loading on construction in one of two ways: directly through Loader::load(), or through a
 * ByteLoader whose bytes go to loadBytes(). From there both share the same steps.
 */
#include "framework/loading/LibraryLoader.h"

#include "framework/loading/ByteLoader.h"
#include "runtime/core/Console.h"

namespace framework {

LibraryLoader::LibraryLoader(const std::string& address, std::function<void()> onComplete,
                             std::function<void()> onError, bool isContext)
    : Loader(std::move(onComplete), std::move(onError)) {
    const auto announce = [this] {
        if (loadComplete) runtime::Console::trace("1.LibraryLoader loadComplete 返回了吗？");
    };
    completed.connect(announce).detach();
    if (isContext) {
        load(address);
    } else {
        addByteLoader(address);
    }
}

// Defined here because the unique_ptr needs the complete ByteLoader type to delete it.
LibraryLoader::~LibraryLoader() = default;

void LibraryLoader::addByteLoader(const std::string& address) {
    // The callback reads myByteLoader, which is assigned only after the constructor has started
    // the load. This relies on files arriving later, between frames.
    myByteLoader =
        std::make_unique<ByteLoader>(address, [this, address] { loadBytes(address, std::move(myByteLoader->data)); });
}

void LibraryLoader::removeAllChild(bool /*removeMe*/) { cleanup(); }

void LibraryLoader::cleanup() {
    myByteLoader.reset();
    Loader::cleanup();
}

}  // namespace framework
