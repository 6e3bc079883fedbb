#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/buttons/MouseEffectUtils.h"
#include "framework/clock/Manager.h"
#include "framework/views/Operations.h"

namespace framework {

/// A lighter base than a view: a sprite itself, around a library clip, and no bus client.
class ModelBody : public runtime::Sprite, public Operations {
public:
    explicit ModelBody(std::string_view className = {});
    ~ModelBody() override;

    /// The latest body registered under the name; may be null.
    static ModelBody* getViewBody(std::string_view name);
    void addViewBody(std::string_view name);

    /// Adds an instance of a library clip, which becomes `myClip`.
    runtime::Clip& addMc(std::string_view name);
    /// Binds the "btn" group of `myClip` to btnClick().
    void addMouseEvent();
    virtual void btnClick(std::string_view name) { runOperation(name); }
    virtual void btnMouseOver(const runtime::PointerEvent&) {}

    /// From now on the frame driver calls upData().
    void addEnterFrame();
    virtual void upData() {}

    /// Closes the body whole.
    virtual void cleanup() { delMe(true); }
    /// Removes the children; unlike a view's, by default it keeps the body itself.
    void removeAllChild(bool removeMe = false) { delMe(removeMe); }

    std::shared_ptr<runtime::Clip> myClip;
    std::string className;

private:
    void delMe(bool removeMe);

    std::vector<std::unique_ptr<MouseEffectUtils>> bindings_;
    BackFunction onFrame_{[this] { upData(); }};
};

}  // namespace framework
