/*
 * Fetches a file and hands its bytes over in `data`. load() starts the request, and the answer
 * goes either to onArrival() or to `failed`. Listeners may destroy the loader, so onArrival()
 * consults a watch before it touches members again after an emission.
 */
#include "framework/loading/ByteLoader.h"

#include "runtime/core/Console.h"
#include "runtime/io/Loading.h"

namespace framework {

ByteLoader::ByteLoader(const std::string& address, std::function<void()> onComplete)
    : loadComplete(std::move(onComplete)) {
    if (!address.empty()) load(address);
}

void ByteLoader::load(const std::string& address) {
    url = address;
    data.clear();
    stream = runtime::startLoad({address}, [this](runtime::LoadResult result) {
        // Disconnected first, so isLoad() is already false when the listeners run.
        stream.disconnect();
        if (result.ok()) return onArrival(std::move(result.bytes));
        runtime::Console::error(result.error);
        failed.emit();
    });
}

// Any listener may destroy this loader.
void ByteLoader::onArrival(runtime::FileBytes bytes) {
    const auto alive = lifetime_.watch();
    data = std::move(bytes);
    const auto size = static_cast<double>(data.size());
    progressed.emit(size, size);
    if (!alive.expired()) completed.emit();
    if (alive.expired() || !loadComplete) return;
    runtime::Console::trace("1.loadComplete 返回了吗？");
    // A copy is called because the callback may destroy this loader and the member with it, as
    // LibraryLoader::cleanup() does.
    const auto callback = loadComplete;
    callback();
}

void ByteLoader::close() {
    stream.disconnect();
    data.clear();
}

}  // namespace framework
