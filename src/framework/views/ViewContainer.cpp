/*
 * Owns child views and routes taps and frame ticks to overridable handlers. childList_ holds the
 * owning references, while the body's display list decides the drawing order. Closing a child
 * takes it out of childList_ through forget(), which delays its release so that handlers still
 * running stay valid. Tap handlers go through guard(), so they fall silent once the view closes.
 */
#include "framework/views/ViewContainer.h"

#include <algorithm>

#include "framework/views/BlackBackground.h"
#include "framework/world/SystemManage.h"
#include "runtime/core/Scheduler.h"

namespace framework {
namespace {
constexpr char kButtonGroup[] = "btn";
constexpr int kFadingBackGround = 1;
constexpr double kBackGroundFadeSeconds = 0.5;
}  // namespace

// Children held elsewhere outlive the container, and their plain parent pointer must not dangle.
ViewContainer::~ViewContainer() {
    for (const auto& child : childList_) child->parent_ = nullptr;
}

void ViewContainer::addChild(std::shared_ptr<View> view) { addChildAt(std::move(view), numChildren()); }

void ViewContainer::addChildAt(std::shared_ptr<View> view, int index) {
    if (!view || view->isClosed()) return;
    // A closed container will not run its cleanup again, so a late child is closed here instead of
    // being held open.
    if (isClosed()) {
        view->close();
        runtime::Scheduler::instance().releaseLater(std::move(view));
        return;
    }
    // Adding a view that is already here only moves its clip to the new index. One from another
    // container leaves that list first; the local pointer keeps it alive meanwhile.
    if (view->parent_ != this) {
        if (view->parent_) view->parent_->forget(*view);
        view->parent_ = this;
        childList_.push_back(view);
    }
    body().addChildAt(view->myClip, index);
}

void ViewContainer::removeView(View& view) {
    if (view.parent_ == this) view.close();
}

void ViewContainer::removeAllChild(bool removeMe) {
    if (removeMe) {
        close();
    } else {
        closeChildren();
    }
}

void ViewContainer::closeChildren() {
    // Closing a child erases it from childList_ through forget(), so the loop needs a copy.
    for (const auto& child : std::vector(childList_)) removeView(*child);
    childArray.clear();
}

void ViewContainer::forget(const View& view) {
    const auto found =
        std::find_if(childList_.begin(), childList_.end(), [&](const auto& child) { return child.get() == &view; });
    if (found == childList_.end()) return;
    // The reference moves to the scheduler before the entry is erased, since the caller may be a
    // method of this very view.
    runtime::Scheduler::instance().releaseLater(std::move(*found));
    childList_.erase(found);
}

std::shared_ptr<View> ViewContainer::getChildAt(int index) const {
    return index >= 0 && index < std::ssize(childArray) ? childArray[index] : nullptr;
}

// Takes the first entry of childArray, a list apart from childList_. The returned view is already
// closed; null means the list was empty.
std::shared_ptr<View> ViewContainer::removeChildShift() {
    auto first = getChildAt(0);
    if (first) {
        childArray.erase(childArray.begin());
        first->close();
    }
    return first;
}

// `type` chooses only the fade; the covered area comes from BlackBackground::settings(). With
// alpha 0.5 and type 1 the veil starts at 0 and reaches 0.5 in half a second. Index 0 puts it
// behind the rest of the body.
std::shared_ptr<BlackBackground> ViewContainer::addBackGround(double alpha, int type) {
    auto veil = std::make_shared<BlackBackground>(alpha);
    if (type == kFadingBackGround) {
        veil->setAlpha(0);
        veil->addTweenTo(kBackGroundFadeSeconds, {.alpha = alpha});
    }
    addChildAt(veil, 0);
    return veil;
}

// The owner text makes a missing button show up in the console as, for example, "ShopWin/btn".
runtime::Clip& ViewContainer::getBtn(std::string_view name) const {
    return clipOf(getMc(kButtonGroup), name, className() + '/' + kButtonGroup);
}

runtime::Clip* ViewContainer::findBtn(std::string_view name) const {
    const auto* group = findMc(kButtonGroup);
    return group ? group->child<runtime::Clip>(name).get() : nullptr;
}

MouseEffectUtils& ViewContainer::addMouseEvent() { return bindGroup(findMc(kButtonGroup)); }

MouseEffectUtils& ViewContainer::addMouseEvent(runtime::Clip& clip) {
    MouseEffectUtils& binding = newBinding();
    binding.addButton(clip, clickHandler(), hoverHandler());
    return binding;
}

// Gathers loose buttons under one new sprite, so that they can be bound like a "btn" group. With
// onB1, onB2 and onB4 present, all three move and the gap is skipped; without onB1 nothing
// happens.
void ViewContainer::addMouseEventNameB123() {
    if (!body().childByName("onB1")) return;
    const auto group = std::make_shared<runtime::Sprite>();
    body().addChild(group);
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (const auto button = body().childByName(std::string("onB") + digit)) group->addChild(button);
    }
    bindGroup(group.get());
}

MouseEffectUtils& ViewContainer::addButtonClick(runtime::Clip& clip, MouseEffectUtils::ClickHandler callback) {
    MouseEffectUtils& binding = newBinding();
    binding.addButtonClick(clip, guard(std::move(callback)));
    return binding;
}

MouseEffectUtils& ViewContainer::addSpriteButtonClick(runtime::Sprite& sprite,
                                                      MouseEffectUtils::ClickHandler callback) {
    MouseEffectUtils& binding = newBinding();
    binding.addSpriteButtonClick(sprite, guard(std::move(callback)));
    return binding;
}

MouseEffectUtils& ViewContainer::addBodyClick() { return addSpriteButtonClick(body(), clickHandler()); }

// Bindings are held by pointer, so a reference returned earlier survives growth of the list. It
// ends when a later call finds that binding unbound and drops it.
MouseEffectUtils& ViewContainer::newBinding() {
    std::erase_if(bindings_, [](const auto& binding) { return !binding->isBound(); });
    myMouseEffectUtils = bindings_.emplace_back(std::make_shared<MouseEffectUtils>());
    return *myMouseEffectUtils;
}

MouseEffectUtils& ViewContainer::bindGroup(runtime::Sprite* group) {
    MouseEffectUtils& binding = newBinding();
    binding.btnInit(group, clickHandler(), hoverHandler());
    return binding;
}

MouseEffectUtils::ClickHandler ViewContainer::clickHandler() {
    return guard([this](std::string_view name) { btnClick(name); });
}

MouseEffectUtils::HoverHandler ViewContainer::hoverHandler() {
    return guard([this](const runtime::PointerEvent& event) { btnMouseOver(event); });
}

void ViewContainer::addEnterFrameHeadler() {
    // A second connection would run the handler twice a frame, and one made after closing would
    // miss the cleanup that removes it.
    if (isEnterFrameHeadler() || isClosed()) return;
    frames_ = runtime::Scheduler::instance().enterFrame.connect([this] {
        if (SystemManage::instance().pause) onEnterFrameHeadler();
    });
}

void ViewContainer::cleanup() {
    closeChildren();
    removeEnterFrameHeadler();
    // Bindings are released but not destroyed here, so a tap handler may close its own view
    // without deleting the binding that called it.
    for (const auto& binding : bindings_) binding->release();
    View::cleanup();
}

}  // namespace framework
