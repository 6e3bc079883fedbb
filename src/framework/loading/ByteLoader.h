#pragma once

#include <functional>
#include <string>

#include "runtime/core/Bytes.h"
#include "runtime/core/Lifetime.h"
#include "runtime/core/Signal.h"

namespace framework {

/// Fetches a file's raw bytes. A failure is a console error and emits `failed`; `loadComplete` is not called.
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
    runtime::FileBytes data;
    /// Emitted in this order just before `loadComplete` is called: a file arrives whole.
    runtime::Signal<double, double> progressed;
    runtime::Signal<> completed;
    runtime::Signal<> failed;
    std::function<void()> loadComplete;

private:
    void onArrival(runtime::FileBytes bytes);

    runtime::Connection stream;
    runtime::Lifetime lifetime_;
};

}  // namespace framework
