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
        stream.disconnect();
        if (!result.ok()) return runtime::Console::error(result.error);
        data = std::move(result.bytes);
        if (const auto callback = loadComplete) {
            runtime::Console::trace("1.loadComplete 返回了吗？");
            callback();
        }
    });
}

void ByteLoader::close() {
    stream.disconnect();
    data.clear();
}

}  // namespace framework
