#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/RunScope.h"
#include "runtime/core/Signal.h"
#include "runtime/value/Value.h"

namespace bridge {

/// A named call of the native side, with its arguments in order. A missing argument is an empty value.
struct NativeCall {
    std::string name;
    std::vector<runtime::Value> arguments;

    /// The name and the arguments with spaces between: "data_manage 3 1".
    std::string describe() const;
};

/// What the native side reports back.
struct NativeStatus {
    std::string code;
    std::string level;
};

/// The device's own code for adverts, purchases, login and consent. A port supplies one of these and nothing else.
class NativeSide {
public:
    virtual ~NativeSide() = default;

    /// Answers at once with the call's result. What takes time is reported through NativeEndpoint::report().
    virtual runtime::Value call(const NativeCall& call) = 0;
};

/// The game's end of an extension. Without a native side its calls are dropped.
class ExtensionContext {
public:
    explicit ExtensionContext(std::string extensionId) : extensionId_(std::move(extensionId)) {}

    runtime::Value call(std::string name, std::vector<runtime::Value> arguments) const;

    runtime::Signal<const NativeStatus&> status;

private:
    std::string extensionId_;
};

/// The one place where the game and the native side meet: named calls go in, statuses come out between frames.
class NativeEndpoint {
public:
    static NativeEndpoint& instance() { return runtime::runLong<NativeEndpoint>(); }

    /// Puts a native side behind the extension of this id, in place of any other.
    void install(std::string extensionId, std::unique_ptr<NativeSide> side);
    /// From now on statuses go to this context.
    std::shared_ptr<ExtensionContext> createContext(std::string extensionId);
    /// For the native side: the status arrives before the next frame.
    void report(std::string code, std::string level = {});

    /// Every call, whether or not there is a native side to take it.
    runtime::Signal<const NativeCall&> called;

private:
    friend class ExtensionContext;

    std::string extensionId_;
    std::unique_ptr<NativeSide> side_;
    std::weak_ptr<ExtensionContext> context_;
};

}  // namespace bridge
