#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

namespace framework {

/// The operations that an object offers to its buttons: a tap on the button named X runs the operation named X.
class Operations {
protected:
    ~Operations() = default;

    /// `addOperation("onOK", &YesNoWin::onOK);` A virtual member dispatches virtually.
    template <class Owner, class Method>
    requires std::is_function_v<Method>
    void addOperation(std::string name, Method Owner::*method) {
        addOperation(std::move(name), [this, method] { (static_cast<Owner*>(this)->*method)(); });
    }
    /// Replaces an earlier operation of the same name.
    void addOperation(std::string name, std::function<void()> operation);
    /// Does nothing for a name that is not offered.
    void runOperation(std::string_view name) const;

private:
    std::map<std::string, std::function<void()>, std::less<>> operations_;
};

}  // namespace framework
