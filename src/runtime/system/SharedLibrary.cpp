/*
 * Loads a library on construction and looks up its functions by name; one missing piece makes
 * usable() false for good.
 */
#include "runtime/system/SharedLibrary.h"

#include <dlfcn.h>

namespace runtime {
namespace {

void* open(const char* fileName) { return ::dlopen(fileName, RTLD_LAZY | RTLD_LOCAL); }

}  // namespace

SharedLibrary::SharedLibrary(const char* fileName, Stay stay)
    : handle_(stay == Stay::Always || !kLetsGo ? std::shared_ptr<void>(open(fileName), [](void*) {})
                                               : std::shared_ptr<void>(open(fileName),
                                                                       [](void* handle) {
                                                                           // A shared_ptr that is given a deleter runs it for a
                                                                           // null pointer too, so a library that failed to load
                                                                           // gets here.
                                                                           if (handle) ::dlclose(handle);
                                                                       })),
      usable_(handle_ != nullptr) {}

void* SharedLibrary::find(const char* functionName) {
    void* const function = handle_ ? ::dlsym(handle_.get(), functionName) : nullptr;
    if (!function) usable_ = false;
    return function;
}

}  // namespace runtime
