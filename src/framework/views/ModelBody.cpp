/*
 * Wraps a library clip in a sprite that registers itself by name and can receive button taps and
 * frame calls. The registry holds plain pointers, so both closing and destruction must take the
 * body out of it.
 */
#include "framework/views/ModelBody.h"

#include "framework/clock/EnterFrameManage.h"
#include "framework/views/Children.h"
#include "framework/views/Registry.h"
#include "runtime/movie/SymbolDomain.h"

namespace framework {

ModelBody::ModelBody(std::string_view name) {
    if (!name.empty()) addMc(name);
    addViewBody(name);
}

ModelBody::~ModelBody() { Registry<ModelBody>::remove(*this); }

ModelBody* ModelBody::getViewBody(std::string_view name) { return Registry<ModelBody>::instance().find(name); }

// A second name does not cancel the first: both lead here until the body is removed from the
// registry, while className holds the latest.
void ModelBody::addViewBody(std::string_view name) {
    className = name;
    Registry<ModelBody>::instance().add(name, *this);
}

runtime::Clip& ModelBody::addMc(std::string_view name) {
    myClip = runtime::SymbolDomain::instance().makeClip(name);
    addChild(myClip);
    return *myClip;
}

void ModelBody::addMouseEvent() {
    if (!myClip) return;
    bindings_.push_back(std::make_unique<MouseEffectUtils>());
    bindings_.back()->btnInit(
        myClip->child<runtime::Sprite>("btn").get(), [this](std::string_view name) { btnClick(name); },
        [this](const runtime::PointerEvent& event) { btnMouseOver(event); });
}

void ModelBody::addEnterFrame() { EnterFrameManage::instance().addBackFunction(onFrame_); }

void ModelBody::delMe(bool removeMe) {
    // The loop runs over a copy because discard() changes the child list. The copy also keeps a
    // nested body alive after its own cleanup() has discarded it.
    for (const auto& child : Children(children())) {
        if (auto* body = dynamic_cast<ModelBody*>(child.get())) body->cleanup();
        discard(*child);
    }
    Registry<ModelBody>::remove(*this);
    if (!removeMe) return;
    onFrame_.unregister();
    discard(*this);
}

}  // namespace framework
