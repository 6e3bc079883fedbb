/*
 * Sends a load down one of two paths by its address: a packaged file is read through a future, and
 * a web address goes to an HttpTransfer that is polled until it has a result. Either way `done` is
 * called from a scheduled callback and not from within startLoad, and the returned Connection
 * belongs to that callback.
 */
#include "runtime/io/Loading.h"

#include <future>
#include <memory>
#include <optional>

#include "runtime/core/Scheduler.h"
#include "runtime/io/Files.h"
#include "runtime/io/HttpTransfer.h"
#include "runtime/system/Polling.h"

namespace runtime {
namespace {

using Reading = std::future<std::optional<FileBytes>>;

/// Reads a packaged file on another thread, so that a large one is in by the next frame instead of taking its time.
std::shared_ptr<Reading> startReading(const std::string& address) {
    // With both policies allowed, the library may defer the read, which then runs inside get(). A
    // future cannot be copied, so it is shared to let the callback that captures it be copied.
    return std::make_shared<Reading>(
        std::async(std::launch::async | std::launch::deferred,
                   [path = packagedFilePath(address)] { return path ? readWholeFile(*path) : std::nullopt; }));
}

}  // namespace

bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

Connection startLoad(LoadRequest request, std::function<void(LoadResult)> done) {
    if (!isWebAddress(request.address)) {
        const auto reading = startReading(request.address);
        return Scheduler::instance().after(0, [address = std::move(request.address), reading, done = std::move(done)] {
            // Waits here if the read has not finished, so the callback always has an outcome to
            // pass on.
            auto bytes = reading->get();
            if (!bytes) return done({{}, "cannot read the packaged file \"" + address + "\""});
            done({std::move(*bytes), {}});
        });
    }
    return pollUntil(Scheduler::kFrameMilliseconds,
                     [transfer = std::make_shared<HttpTransfer>(request), done = std::move(done)] {
                         auto result = transfer->poll();
                         if (result) done(std::move(*result));
                         // Moving the value out leaves the optional engaged, so this is still true
                         // after `done` has taken the result.
                         return result.has_value();
                     });
}

}  // namespace runtime
