#pragma once

#include <functional>
#include <string>

#include "runtime/core/Bytes.h"
#include "runtime/core/Signal.h"

namespace framework {

/// Fetches a file's raw bytes. A failure is a console error, and calls nobody.
class ByteLoader {
public:
    /// Starts on the address unless it is empty.
    explicit ByteLoader(const std::string& address = {}, std::function<void()> onComplete = {});
    ByteLoader(const ByteLoader&) = delete;
    ByteLoader& operator=(const ByteLoader&) = delete;

    void load(const std::string& address);
    bool isLoad() const { return stream.connected(); }
    /// Stops loading and drops the bytes.
    void close();

    std::string url;
    runtime::Bytes data;
    std::function<void()> loadComplete;

private:
    runtime::Connection stream;
};

}  // namespace framework
