#pragma once

#include <memory>

namespace runtime {

/// A system library that is loaded when it is first needed. The libraries for video, HTTP and sound bring some two
/// hundred others with them, which would otherwise all be loaded before the first frame.
class SharedLibrary {
public:
    /// Whether the library stays for the rest of the run, or goes with the last copy of this object.
    enum class Stay { Always, WhileUsed };
#ifdef __SANITIZE_ADDRESS__
    // The leak checker cannot look into a library that has gone, and would take what it holds for leaks.
    static constexpr bool kLetsGo = false;
#else
    static constexpr bool kLetsGo = true;
#endif

    explicit SharedLibrary(const char* fileName, Stay stay = Stay::Always);

    /// Null when the library or the function is missing.
    void* find(const char* functionName);
    /// True when the library and every function asked for were found.
    bool usable() const { return usable_; }

private:
    std::shared_ptr<void> handle_;
    bool usable_;
};

}  // namespace runtime

/// Declares a member that points to the library's function of the same name.
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a name that is being declared.
#define ZHIYU_IMPORT(library, function) \
    decltype(&::function) function = reinterpret_cast<decltype(&::function)>((library).find(#function))
// NOLINTEND(bugprone-macro-parentheses)
