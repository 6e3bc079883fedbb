#pragma once

#include <memory>
#include <optional>

#include "runtime/io/Loading.h"

namespace runtime {

/// One HTTP request in flight. It moves on only while it is polled, and never blocks.
class HttpTransfer {
public:
    explicit HttpTransfer(const LoadRequest& request);
    ~HttpTransfer();

    /// The result, once there is one. An error status from the server is a failure.
    std::optional<LoadResult> poll();

private:
    struct Session;

    std::string address_;
    std::unique_ptr<Session> session_;
};

}  // namespace runtime
