#include "runtime/system/SharedLibrary.h"

#include <dlfcn.h>

namespace runtime {

SharedLibrary::SharedLibrary(const char* fileName)
    : handle_(::dlopen(fileName, RTLD_LAZY | RTLD_LOCAL)), usable_(handle_ != nullptr) {}

void* SharedLibrary::find(const char* functionName) {
    void* const function = handle_ ? ::dlsym(handle_, functionName) : nullptr;
    if (!function) usable_ = false;
    return function;
}

}  // namespace runtime
