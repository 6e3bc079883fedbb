#include "runtime/io/Loading.h"

#include "runtime/core/Scheduler.h"
#include "runtime/io/Files.h"
#include "runtime/io/HttpTransfer.h"
#include "runtime/system/Polling.h"

namespace runtime {
namespace {

LoadResult readPackaged(const std::string& address) {
    const auto path = packagedFilePath(address);
    auto bytes = path ? readWholeFile(*path) : std::nullopt;
    if (!bytes) return {{}, "cannot read the packaged file \"" + address + "\""};
    return {std::move(*bytes), {}};
}

}  // namespace

bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

Connection startLoad(LoadRequest request, std::function<void(LoadResult)> done) {
    if (!isWebAddress(request.address)) {
        return Scheduler::instance().after(
            0, [address = std::move(request.address), done = std::move(done)] { done(readPackaged(address)); });
    }
    return pollUntil(Scheduler::kFrameMilliseconds,
                     [transfer = std::make_shared<HttpTransfer>(request), done = std::move(done)] {
                         auto result = transfer->poll();
                         if (result) done(std::move(*result));
                         return result.has_value();
                     });
}

}  // namespace runtime
