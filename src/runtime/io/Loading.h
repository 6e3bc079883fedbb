#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/core/Bytes.h"
#include "runtime/core/Signal.h"

namespace runtime {

/// What to load: a packaged file ("./assets/data/help1.txt"; a query, the method and the body are ignored) or an
/// "http://" or "https://" address.
struct LoadRequest {
    enum class Method { Get, Post };

    std::string address;
    Method method = Method::Get;
    /// URL-encoded variables, sent by POST.
    std::string body;
};

struct LoadResult {
    FileBytes bytes;
    /// Why the load failed, naming the address; empty after a success. Reporting it is left to the caller.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// True for an address that goes to a server.
bool isWebAddress(std::string_view address);

/// Starts a load. `done` runs once, in a later frame, unless the connection has been dropped by then; a packaged file
/// arrives on the next frame. An empty address fails without anything being contacted.
Connection startLoad(LoadRequest request, std::function<void(LoadResult)> done);

}  // namespace runtime
