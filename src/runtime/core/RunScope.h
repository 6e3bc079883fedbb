#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace runtime {

/// The owner of everything that lives for one run of the game. At most one exists at a time.
///
/// Run-long objects are made on first use by runLong<T>() and destroyed with the scope, newest first. No mutable state
/// is kept in statics, so a new scope is a fresh launch. A destructor must not reach for another run-long object: it
/// may be gone already.
class RunScope {
public:
    RunScope();
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

    /// The open scope; throws std::logic_error when there is none.
    static RunScope& current();

    /// Runs `destroy` when the scope ends, before everything that was registered earlier.
    void atEnd(std::function<void()> destroy);

private:
    std::vector<std::function<void()>> destroyers_;
};

namespace detail {

template <class T>
struct RunLongSlot {
    static inline T* object = nullptr;
    static inline bool underConstruction = false;
};

/// Marks a run-long object as being built, and throws std::logic_error if its constructor asks for it again.
class ConstructionMark {
public:
    ConstructionMark(bool& flag, const char* typeName);
    ~ConstructionMark() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace detail

/// The run's one object of type T. Classes offer it as `static T& instance() { return runtime::runLong<T>(); }`.
template <class T>
T& runLong() {
    using Slot = detail::RunLongSlot<T>;
    if (!Slot::object) {
        RunScope& scope = RunScope::current();
        const detail::ConstructionMark mark(Slot::underConstruction, typeid(T).name());
        Slot::object = new T();
        scope.atEnd([] {
            const std::unique_ptr<T> doomed(Slot::object);
            Slot::object = nullptr;
        });
    }
    return *Slot::object;
}

/// The run's object of type T if it has been made and is not being destroyed; the one form a destructor may use.
template <class T>
T* runLongIfAlive() {
    return detail::RunLongSlot<T>::object;
}

}  // namespace runtime
