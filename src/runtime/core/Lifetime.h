#pragma once

#include <memory>
#include <utility>

namespace runtime {

/// Ties callbacks to their owner: a guarded callback does nothing once the owner has ended or been destroyed.
/// Unlike weak_from_this() it already works in a constructor.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class Callback>
    auto guard(Callback callback) const {
        return [alive = watch(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!alive.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// A reference that expires with this lifetime.
    std::weak_ptr<void> watch() const { return token_; }
    bool ended() const { return !token_; }
    void end() { token_.reset(); }
    /// Ends the lifetime and begins another: callbacks guarded so far are cancelled, later ones run.
    void renew() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<void> token_ = std::make_shared<char>();
};

}  // namespace runtime
