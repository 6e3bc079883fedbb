/*
 * Gives a clip a name in the registry, a place under a parent and an orderly end. Messages climb
 * from child to parent through sendMessage() and onMessage(), and closing runs from the children
 * up to the view itself.
 */
#include "framework/views/View.h"

#include "framework/views/Registry.h"
#include "framework/views/ViewContainer.h"
#include "runtime/core/Console.h"
#include "runtime/movie/SymbolDomain.h"

namespace framework {
namespace {

std::shared_ptr<runtime::Sprite> makeBody(std::string_view className) {
    if (className.empty()) return std::make_shared<runtime::Sprite>();
    return runtime::SymbolDomain::instance().makeClip(className);
}

}  // namespace

View::View(std::string_view className) : PluginCore(makeBody(className)), className_(className) {
    setViewBody(className);
}

View::~View() { Registry<View>::remove(*this); }

View* View::getViewBody(std::string_view name) { return Registry<View>::instance().find(name); }

void View::setViewBody(std::string_view name) { Registry<View>::instance().add(name, *this); }

// Ending the lifetime first makes a nested close() return at once. The parent then passes its
// reference to the scheduler, which keeps this view alive through the remaining steps.
void View::close() {
    if (isClosed()) return;
    endLifetime();
    if (parent_) parent_->forget(*this);
    closeChildren();
    cleanup();
}

void View::cleanup() {
    PluginCore::cleanup();
    Registry<View>::remove(*this);
    // After close() the parent has already let go and finds nothing here; the call matters when
    // cleanup() is run directly.
    if (parent_) std::exchange(parent_, nullptr)->forget(*this);
    myClip->removeFromParent();
}

void View::onMessage(std::string_view name, const Payload& data) {
    if (bubble) sendMessage(name, data);
}

// The sender's flag overwrites the parent's and stays there. With true, the parent's default
// onMessage() sends the message on to the grandparent; with false, it stops at the parent.
void View::sendMessage(std::string_view name, const Payload& data) {
    if (!parent_) return;
    parent_->bubble = bubble;
    parent_->onMessage(name, data);
}

runtime::Clip& View::bodyMc() const {
    if (auto* clip = dynamic_cast<runtime::Clip*>(myClip.get())) return *clip;
    runtime::Console::error("a view without a library clip has no frames");
    return standInClip();
}

}  // namespace framework
