#pragma once

#include <functional>
#include <type_traits>

#include "framework/events/Payload.h"
#include "runtime/core/Signal.h"

namespace framework {

/// A callback with an identity, for the callback lists. Its owner keeps it as a member, so it leaves its list (it is
/// in one at a time) at the latest when the owner is destroyed:
///
///     BackFunction tick_{[this] { ++seconds_; }};
///     TimeManage::instance().addBackFunction(tick_);
class BackFunction {
public:
    /// The callback takes either no argument or a `const Payload&`.
    template <class Callback>
    explicit BackFunction(Callback callback) {
        if constexpr (std::is_invocable_v<Callback&>) {
            callback_ = [callback = std::move(callback)](const Payload&) mutable { callback(); };
        } else {
            callback_ = std::move(callback);
        }
    }
    BackFunction(const BackFunction&) = delete;
    BackFunction& operator=(const BackFunction&) = delete;

    bool isRegistered() const { return connection_.connected(); }
    /// Leaves whichever list it is in.
    void unregister() { connection_.disconnect(); }

private:
    friend class Manager;

    std::function<void(const Payload&)> callback_;
    const void* list_ = nullptr;
    runtime::Connection connection_;
};

/// A list of callbacks that runs only while the game does. A callback added during a run waits for the next; one
/// removed during it is not called.
class Manager {
public:
    /// Appends the callback unless it is in the list already.
    void addBackFunction(BackFunction& callback);
    void delBackFunction(BackFunction& callback);
    void onBackEvent(const Payload& argument = {});

    bool empty() const { return backFunctionListArr.empty(); }
    void clear() { backFunctionListArr.clear(); }

private:
    runtime::Signal<const Payload&> backFunctionListArr;
};

}  // namespace framework
