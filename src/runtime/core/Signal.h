#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace runtime {

/// A callback's registration with a signal or a timer. Dropping it cancels the callback, also in the middle of a
/// dispatch; it may outlive what it was registered with.
class [[nodiscard]] Connection {
public:
    /// The part that the caller of the callback holds on to.
    struct Link {
        bool connected = true;
    };

    Connection() = default;
    explicit Connection(std::weak_ptr<Link> link) : link_(std::move(link)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            link_ = std::move(other.link_);
        }
        return *this;
    }
    ~Connection() { disconnect(); }

    void disconnect() {
        if (const auto link = link_.lock()) link->connected = false;
        link_.reset();
    }
    /// Gives up the right to cancel: the callback stays for as long as its source does.
    void detach() { link_.reset(); }
    bool connected() const {
        const auto link = link_.lock();
        return link && link->connected;
    }

private:
    std::weak_ptr<Link> link_;
};

/// A list of listeners, called in the order they connected. While it is being emitted a listener may disconnect any
/// listener (which is then not called), connect another (which waits for the next emission), or destroy the signal.
template <class... Arguments>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    Connection connect(std::function<void(Arguments...)> listener) {
        dropDisconnected();
        slots_.push_back(std::make_shared<Slot>());
        slots_.back()->listener = std::move(listener);
        return Connection(slots_.back());
    }

    void emit(Arguments... arguments) {
        dropDisconnected();
        const auto slots = slots_;
        for (const auto& slot : slots) {
            if (slot->connected) slot->listener(arguments...);
        }
    }

    bool empty() const {
        return std::none_of(slots_.begin(), slots_.end(), [](const auto& slot) { return slot->connected; });
    }

    void clear() {
        for (const auto& slot : std::exchange(slots_, {})) slot->connected = false;
    }

private:
    struct Slot : Connection::Link {
        std::function<void(Arguments...)> listener;
    };

    void dropDisconnected() {
        std::erase_if(slots_, [](const auto& slot) { return !slot->connected; });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace runtime
