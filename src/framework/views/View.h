#pragma once

#include <string>
#include <string_view>

#include "framework/views/PluginCore.h"
#include "runtime/display/Clip.h"

namespace framework {

class ViewContainer;

/// The unit of everything shown: it wraps one instance of a library clip, or an empty sprite when it has no library
/// name. Views are held by std::shared_ptr, and a container owns the views added to it.
class View : public PluginCore {
public:
    explicit View(std::string_view className = {});
    ~View() override;

    /// The latest open view registered under the name; may be null.
    static View* getViewBody(std::string_view name);
    void setViewBody(std::string_view name);

    /// Closes the view after all that it holds: cleanup() runs once, and the parent lets go of it at the end of the
    /// frame. Harmless a second time, without a parent, and from the view's own handlers.
    void close();
    /// What closing runs. Override it to release more, and call the base; to close a view call close().
    void cleanup() override;

    /// Receives a child's message; passes it on when `bubble` is set.
    virtual void onMessage(std::string_view name = {}, const Payload& data = {});
    /// Hands a message, and `bubble`, to the parent if there is one.
    void sendMessage(std::string_view name = {}, const Payload& data = {});

    runtime::Sprite& body() const { return *myClip; }
    /// The body with its frames; a console error for a view without a library name.
    runtime::Clip& bodyMc() const;
    /// The container that holds the view; null before it is added and after it is closed.
    ViewContainer* parent() const { return parent_; }
    const std::string& className() const { return className_; }

    double x() const { return myClip->x(); }
    double y() const { return myClip->y(); }
    void setX(double x) { myClip->setX(x); }
    void setY(double y) { myClip->setY(y); }
    void setPosition(runtime::Point position) { myClip->setPosition(position); }
    double rotation() const { return myClip->rotation(); }
    double rotationX() const { return myClip->rotationX(); }
    double rotationY() const { return myClip->rotationY(); }
    double rotationZ() const { return rotation(); }
    void setRotation(double degrees) { myClip->setRotation(degrees); }
    void setRotationX(double degrees) { myClip->setRotationX(degrees); }
    void setRotationY(double degrees) { myClip->setRotationY(degrees); }
    void setRotationZ(double degrees) { setRotation(degrees); }
    double scaleX() const { return myClip->scaleX(); }
    double scaleY() const { return myClip->scaleY(); }
    void setScaleX(double scale) { myClip->setScaleX(scale); }
    void setScaleY(double scale) { myClip->setScaleY(scale); }
    double width() const { return myClip->width(); }
    double height() const { return myClip->height(); }
    void setWidth(double width) { myClip->setWidth(width); }
    void setHeight(double height) { myClip->setHeight(height); }
    double alpha() const { return myClip->alpha(); }
    void setAlpha(double alpha) { myClip->setAlpha(alpha); }
    bool visible() const { return myClip->visible(); }
    void setVisible(bool visible) { myClip->setVisible(visible); }
    const runtime::Filters& filters() const { return myClip->filters(); }
    void setFilters(runtime::Filters filters) { myClip->setFilters(std::move(filters)); }
    runtime::Point localToGlobal(runtime::Point point) const { return myClip->localToGlobal(point); }

    /// Whether messages climb on past this view.
    bool bubble = false;

private:
    friend class ViewContainer;

    virtual void closeChildren() {}

    ViewContainer* parent_ = nullptr;
    std::string className_;
};

}  // namespace framework
