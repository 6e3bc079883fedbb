#pragma once

#include "framework/world/WorldManage.h"

namespace framework {

/// Places views and display objects against each other and against the design size.
class ScreenPosition {
public:
    static ScreenPosition& instance() { return runtime::runLong<ScreenPosition>(); }

    /// Whether the object's origin lies outside the design area; its edges are inside.
    bool isOutOfBounds(const auto& object) const {
        const runtime::Rect area = WorldManage::designArea();
        return object.x() < 0 || object.x() > area.width || object.y() < 0 || object.y() > area.height;
    }
    void setXWidth(auto& object, const auto& other) const { object.setX(other.x() + object.width() / 2); }
    void setCenterX(auto& object, const auto& other) const {
        object.setX(other.x() + (other.width() - object.width()) / 2);
    }
    void setCenterNumberX(auto& object, double width, double total) const { object.setX((total - width) / 2); }
    void setCenterXY(auto& object, const auto& other) const {
        setCenterX(object, other);
        object.setY(other.y() + (other.height() - object.height()) / 2);
    }
    void setToScreenCenter(auto& object) const {
        const runtime::Rect area = WorldManage::designArea();
        object.setPosition({(area.width - object.width()) / 2, (area.height - object.height()) / 2});
    }
    void setSomeXY(auto& object, const auto& other) const { object.setPosition({other.x(), other.y()}); }
};

}  // namespace framework
