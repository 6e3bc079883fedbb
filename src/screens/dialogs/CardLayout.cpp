#include "screens/dialogs/CardLayout.h"

#include <algorithm>
#include <cmath>

#include "runtime/text/TextField.h"

namespace screens {
namespace {

constexpr double kLeastHeight = 56;
constexpr double kPadding = 12;

double middleOf(const runtime::DisplayObject& object) {
    const auto bounds = object.boundsInParent();
    return bounds.y + bounds.height / 2;
}

}  // namespace

CardLayout::CardLayout(const ViewBody& window, std::string_view textName, Height height)
    : text_(window.findTxt(textName)),
      panel_(window.findMc("panel")),
      inset_(window.findMc("inset")),
      title_(textName == "txt1" ? nullptr : window.findTxt("txt1")),
      greatestHeight_(text_ ? text_->height() : 0),
      height_(inset_ ? Height::FollowsText : height) {
    for (const auto& child : window.body().children()) {
        const bool isEmptyLayer = child->height() == 0;
        const bool isStretched = child.get() == text_ || child.get() == panel_ || child.get() == inset_;
        if (!isEmptyLayer && !isStretched) children_.push_back(child);
    }
}

void CardLayout::takeRoomOf(const runtime::DisplayObject& child) {
    if (!text_) return;
    const auto room = child.boundsInParent();
    const double top = std::min(text_->y(), room.y);
    const double bottom = std::max(text_->y() + text_->height(), room.y + room.height);
    greatestHeight_ += bottom - top - text_->height();
    text_->setY(top);
    text_->setHeight(bottom - top);
}

void CardLayout::fit() {
    if (!text_ || !panel_) return;
    // A list on a ground of its own keeps its lines where the ground has its marks.
    if (text_->numLines() == 1 && !inset_) {
        auto style = text_->style();
        style.align = runtime::TextAlign::Center;
        text_->setStyle(style);
    }
    if (height_ == Height::Kept) {
        // A card of its full height reads as a letter: the words follow their title, or stand in the middle alone.
        if (title_ && title_->visible() && !title_->text().empty()) {
            auto style = text_->style();
            style.verticalAlign = runtime::VerticalAlign::Top;
            text_->setStyle(style);
        }
        return;
    }

    const double wanted = std::min(std::max(text_->textHeight() + kPadding, kLeastHeight), greatestHeight_);
    // Whole pixels, so that the pieces of the card still meet without a seam.
    const double step = std::floor((text_->height() - wanted) / 2);
    const double middle = middleOf(*text_);
    for (const auto& child : children_) child->setY(child->y() + (middleOf(*child) < middle ? step : -step));
    for (runtime::DisplayObject* stretched : std::initializer_list<runtime::DisplayObject*>{text_, panel_, inset_}) {
        if (!stretched) continue;
        stretched->setY(stretched->y() + step);
        stretched->setHeight(stretched->height() - 2 * step);
    }
}

}  // namespace screens
