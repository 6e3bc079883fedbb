#include "framework/views/Children.h"

#include <string>

#include "runtime/core/Console.h"
#include "runtime/core/Scheduler.h"

namespace framework {
namespace {

// One object per kind serves the failed lookups, so whatever a caller sets on it is still there
// for the next.
template <class Kind>
struct StandIn {
    std::shared_ptr<Kind> object = std::make_shared<Kind>();
};

template <class Kind>
Kind& require(const runtime::Sprite& parent, std::string_view kind, std::string_view name, std::string_view owner) {
    if (const auto child = parent.child<Kind>(name)) return *child;
    const std::string ownerName(owner.empty() ? parent.name() : owner);
    runtime::Console::error('"' + ownerName + "\" has no " + std::string(kind) + " \"" + std::string(name) + '"');
    return *runtime::runLong<StandIn<Kind>>().object;
}

}  // namespace

runtime::Clip& clipOf(const runtime::Sprite& parent, std::string_view name, std::string_view owner) {
    return require<runtime::Clip>(parent, "clip", name, owner);
}

runtime::TextField& textOf(const runtime::Sprite& parent, std::string_view name, std::string_view owner) {
    return require<runtime::TextField>(parent, "text field", name, owner);
}

runtime::Clip& standInClip() { return *runtime::runLong<StandIn<runtime::Clip>>().object; }

// The scheduler takes its reference first; removal could otherwise drop the last one and destroy
// the object during this call.
void discard(runtime::DisplayObject& object) {
    runtime::Scheduler::instance().releaseLater(object.weak_from_this().lock());
    object.removeFromParent();
}

void setTakesTaps(runtime::DisplayObject& object, bool takesTaps) {
    object.setMouseEnabled(takesTaps);
    if (auto* sprite = dynamic_cast<runtime::Sprite*>(&object)) sprite->setMouseChildren(takesTaps);
}

// The removal listener owns the connection through the shared pointer, so destroying the object
// and its listeners lets go of it too.
void keepUntilRemoved(runtime::DisplayObject& object, runtime::Connection connection) {
    const auto kept = std::make_shared<runtime::Connection>(std::move(connection));
    object.removedFromStage.connect([kept] { kept->disconnect(); }).detach();
}

}  // namespace framework
