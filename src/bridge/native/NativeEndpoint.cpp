/*
 * Passes calls from a context to the installed native side and statuses back to the latest
 * context. Calls run at once and return a value, while statuses wait in the scheduler.
 */
#include "bridge/native/NativeEndpoint.h"

#include "runtime/core/Scheduler.h"

namespace bridge {

std::string NativeCall::describe() const {
    std::string text = name;
    for (const auto& argument : arguments) text += " " + (argument.isNull() ? "null" : argument.toText());
    return text;
}

runtime::Value ExtensionContext::call(std::string name, std::vector<runtime::Value> arguments) const {
    auto& endpoint = NativeEndpoint::instance();
    const NativeCall call{std::move(name), std::move(arguments)};
    // Emitted before the checks, so listeners hear dropped calls as well.
    endpoint.called.emit(call);
    if (!endpoint.side_ || endpoint.extensionId_ != extensionId_) return {};
    return endpoint.side_->call(call);
}

void NativeEndpoint::install(std::string extensionId, std::unique_ptr<NativeSide> side) {
    extensionId_ = std::move(extensionId);
    side_ = std::move(side);
}

std::shared_ptr<ExtensionContext> NativeEndpoint::createContext(std::string extensionId) {
    auto context = std::make_shared<ExtensionContext>(std::move(extensionId));
    // A weak pointer leaves the game as the owner of its context.
    context_ = context;
    return context;
}

void NativeEndpoint::report(std::string code, std::string level) {
    runtime::Scheduler::instance().post([this, status = NativeStatus{std::move(code), std::move(level)}] {
        // The context is looked up on delivery: a replaced one gets nothing, and a destroyed one
        // means the status is dropped.
        if (const auto context = context_.lock()) context->status.emit(status);
    });
}

}  // namespace bridge
