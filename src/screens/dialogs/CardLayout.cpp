#include "screens/dialogs/CardLayout.h"

#include <algorithm>
#include <cmath>

#include "runtime/text/TextField.h"

namespace screens {
namespace {

constexpr double kLeastHeight = 56;
constexpr double kPadding = 12;
/// A box is never shorter than this, however little it says.
constexpr double kLeastCard = 300;
constexpr double kScreenMiddle = 400;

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
      head_(window.findMc("head")),
      foot_(window.findMc("foot")),
      height_(inset_ ? Height::FollowsText : height) {
    for (const auto& child : window.body().children()) {
        const bool isEmptyLayer = child->height() == 0;
        const bool isStretched = child.get() == text_ || child.get() == panel_ || child.get() == inset_;
        if (!isEmptyLayer && !isStretched) children_.push_back(child);
    }
}

void CardLayout::takeRoomOf(const runtime::DisplayObject& child) {
    if (!text_ || remembered_ || &child == text_) return;
    const auto room = child.boundsInParent();
    const double top = std::min(text_->y(), room.y);
    const double bottom = std::max(text_->y() + text_->height(), room.y + room.height);
    text_->setY(top);
    text_->setHeight(bottom - top);
}

void CardLayout::remember() {
    remembered_ = true;
    const double textMiddle = middleOf(*text_);
    for (const auto& child : children_) {
        moving_.push_back({child.get(), child->y(), child->height(), middleOf(*child) < textMiddle});
    }
    for (runtime::DisplayObject* each : std::initializer_list<runtime::DisplayObject*>{text_, panel_, inset_}) {
        if (each) stretched_.push_back({each, each->y(), each->height(), false});
    }
    style_ = text_->style();
    textHeight_ = text_->height();
    if (head_ && foot_) {
        cardTop_ = head_->boundsInParent().y;
        cardBottom_ = foot_->boundsInParent().bottom();
    } else {
        cardTop_ = text_->y();
        cardBottom_ = text_->y() + textHeight_;
    }
}

std::pair<double, double> CardLayout::moves() const {
    const double wanted = std::max(text_->textHeight() + kPadding, kLeastHeight);
    double top = cardTop_;
    double bottom = cardBottom_;
    if (height_ == Height::FollowsText || !head_ || !foot_) {
        // Whole pixels, so that the pieces of the card still meet without a seam.
        const double step = std::floor((textHeight_ - std::min(wanted, textHeight_)) / 2);
        top += step;
        bottom -= step;
    } else {
        double height = std::max(cardBottom_ - cardTop_ - textHeight_ + wanted, kLeastCard);
        // Words that a full card cannot hold scroll inside it, so that its buttons stay on the screen.
        if (height > 2 * (kOpenFoot - kScreenMiddle)) height = kFullBottom - kFullTop;
        top = std::round(kScreenMiddle - height / 2);
        bottom = top + std::round(height);
    }
    if (covered_ && head_ && foot_) {
        top = std::min(top, std::floor(covered_->first));
        bottom = std::max(bottom, std::ceil(covered_->second));
    }
    return {top - cardTop_, bottom - cardBottom_};
}

void CardLayout::fit() {
    if (!text_ || !panel_) return;
    if (!remembered_) remember();
    auto style = style_;
    // A list on a ground of its own keeps its lines where the ground has its marks.
    if (text_->numLines() == 1 && !inset_) style.align = runtime::TextAlign::Center;
    text_->setStyle(style);

    const auto [topMove, footMove] = moves();
    for (const auto& [object, y, height, isAbove] : moving_) object->setY(y + (isAbove ? topMove : footMove));
    for (const auto& [object, y, height, isAbove] : stretched_) {
        object->setY(y + topMove);
        object->setHeight(height + footMove - topMove);
    }
    // A card with room to spare reads as a letter: the words follow their title, or stand in the middle alone.
    const bool roomToSpare = text_->height() > text_->textHeight() + kPadding + 1;
    if (roomToSpare && title_ && title_->visible() && !title_->text().empty()) {
        style.verticalAlign = runtime::VerticalAlign::Top;
        text_->setStyle(style);
    }
}

void CardLayout::cover(double top, double bottom) {
    covered_ = {top, bottom};
    fit();
}

}  // namespace screens
