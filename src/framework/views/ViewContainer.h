#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/buttons/MouseEffectUtils.h"
#include "framework/views/Children.h"
#include "framework/views/Operations.h"
#include "framework/views/View.h"

namespace framework {

class BlackBackground;

/// A view that owns child views, binds its clip's buttons to its operations and finds its clip's children by name.
/// It is the base of every screen, window and row:
///
///     Question::Question(std::string_view text) : ViewContainer("QuestionUI") {
///         addBackGround();
///         getTxt("txt1").setHtmlText(text);
///         myIcon = addView<BoxIcon>(iconId);
///         addOperation("onOK", &Question::onOK);
///         addMouseEvent();
///     }
class ViewContainer : public View, public Operations {
public:
    explicit ViewContainer(std::string_view className = {}) : View(className) {}
    ~ViewContainer() override;

    // Child views.

    /// Makes a view and adds it on top.
    template <class Kind = ViewContainer, class... Arguments>
    std::shared_ptr<Kind> addView(Arguments&&... arguments) {
        auto view = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
        addChild(view);
        return view;
    }
    /// A closed view is not added, and a view added to a closed container is closed.
    void addChild(std::shared_ptr<View> view);
    /// The index counts the body's display children; 0 is the bottom.
    void addChildAt(std::shared_ptr<View> view, int index = 0);
    /// Closes the view if it is a child of this one.
    void removeView(View& view);
    /// Closes every child view and, with `removeMe`, this one as close() does. Otherwise it stays open, and empty.
    void removeAllChild(bool removeMe = true);
    /// The open child views, in the order they were added. Copy the list before walking it with anything that closes.
    const std::vector<std::shared_ptr<View>>& childList() const { return childList_; }

    /// The entry of `childArray`; null when there is none.
    std::shared_ptr<View> getChildAt(int index = 0) const;
    /// Takes the first view out of `childArray`, closes it and returns it; null when there is none.
    std::shared_ptr<View> removeChildShift();

    /// Adds a black veil below all that the clip shows; with type 1 it fades in. Needs "BlackBackground.h".
    std::shared_ptr<BlackBackground> addBackGround(double alpha = 0.5, int type = 0);

    // Children of the clip. The get... forms report a missing child on the console and give a stand-in; the find...
    // forms are for children that may be missing, and give null. See Children.h for deeper ones.

    /// A button of the "btn" group.
    runtime::Clip& getBtn(std::string_view name) const;
    runtime::Clip& getMc(std::string_view name) const { return clipOf(body(), name, className()); }
    runtime::TextField& getTxt(std::string_view name) const { return textOf(body(), name, className()); }
    /// The field "txt" inside a button of the "btn" group.
    runtime::TextField& getBtnTxt(std::string_view name) const { return textOf(getBtn(name), "txt"); }
    /// The field "txt" inside a direct child.
    runtime::TextField& getMcTxt(std::string_view name) const { return textOf(getMc(name), "txt"); }
    runtime::TextField& getBtnTxtB(std::string_view name) const { return getMcTxt(name); }
    runtime::Clip* findBtn(std::string_view name) const;
    runtime::Clip* findMc(std::string_view name) const { return body().child<runtime::Clip>(name).get(); }
    runtime::TextField* findTxt(std::string_view name) const { return body().child<runtime::TextField>(name).get(); }

    int numChildren() const { return body().numChildren(); }
    bool mouseEnabled() const { return body().mouseEnabled(); }
    void setMouseEnabled(bool enabled) { body().setMouseEnabled(enabled); }
    bool mouseChildren() const { return body().mouseChildren(); }
    void setMouseChildren(bool enabled) { body().setMouseChildren(enabled); }

    // Buttons. Each call makes a new binding, which becomes `myMouseEffectUtils`; earlier ones keep working.

    /// Binds every clip of the "btn" group, if there is one, to btnClick().
    MouseEffectUtils& addMouseEvent();
    /// Binds one clip to btnClick().
    MouseEffectUtils& addMouseEvent(runtime::Clip& clip);
    /// When the clip has a child "onB1", gathers "onB1" to "onB9" in a group on top and binds that to btnClick().
    void addMouseEventNameB123();
    MouseEffectUtils& addButtonClick(runtime::Clip& clip, MouseEffectUtils::ClickHandler callback);
    /// A tap anywhere on the sprite calls back with the tapped object's name, unless it ended a vertical drag.
    MouseEffectUtils& addSpriteButtonClick(runtime::Sprite& sprite, MouseEffectUtils::ClickHandler callback);
    MouseEffectUtils& addBodyClick();

    /// Runs the operation of that name, if the view has one.
    virtual void btnClick(std::string_view name) { runOperation(name); }
    virtual void btnMouseOver(const runtime::PointerEvent&) {}

    // The per-frame hook. The game does not sleep while one is on.

    void addEnterFrameHeadler();
    void removeEnterFrameHeadler() { frames_.disconnect(); }
    bool isEnterFrameHeadler() const { return frames_.connected(); }
    /// Runs each frame while the hook is on and the game is not paused.
    virtual void onEnterFrameHeadler() {}

    void cleanup() override;

    /// Views that the subclass wants to reach by index. The container only empties it, in removeAllChild().
    std::vector<std::shared_ptr<View>> childArray;
    /// The latest button binding; null before the first.
    std::shared_ptr<MouseEffectUtils> myMouseEffectUtils;

private:
    friend class View;

    void closeChildren() override;
    /// Drops the record of a child, which lives on until the end of the frame.
    void forget(const View& view);
    MouseEffectUtils& newBinding();
    MouseEffectUtils& bindGroup(runtime::Sprite* group);
    MouseEffectUtils::ClickHandler clickHandler();
    MouseEffectUtils::HoverHandler hoverHandler();

    std::vector<std::shared_ptr<View>> childList_;
    std::vector<std::shared_ptr<MouseEffectUtils>> bindings_;
    runtime::Connection frames_;
};

}  // namespace framework
