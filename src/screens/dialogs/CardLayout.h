#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/text/TextStyle.h"
#include "screens/bases/ViewBody.h"

namespace screens {

/// Sets a card's text in its room and gives the card its height. The text field and the clip "panel" behind it
/// stretch or give up room, and everything above and below them moves with the card's top or its foot. A clip
/// "inset" that lies just behind the text, as a ground of its own, stretches the same. A skin that lacks the text or
/// the panel is left as it is.
///
/// A box is as tall as its head, its words and its buttons need, and stands in the middle of the screen. The screens'
/// bottom buttons lie below kOpenFoot and above kFullBottom: a box ends above them, so that they show whole under its
/// veil, or it is a full card that hides them. No box is taller than a full card: the words it cannot hold scroll
/// inside it. A card whose height follows its text instead is drawn at its greatest height and only gives up what the
/// text does not fill.
///
/// Either kind can be made to cover what lies beneath it, so that nothing of that shows around it.
class CardLayout {
public:
    enum class Height { Box, FollowsText };

    /// The foot of the tallest box that leaves the screens' bottom buttons in sight.
    static constexpr double kOpenFoot = 680;
    /// A full card, which hides them.
    static constexpr double kFullTop = 16;
    static constexpr double kFullBottom = 784;

    /// Make it before the window has a veil: it moves the children that the clip has now.
    explicit CardLayout(const ViewBody& window, std::string_view textName = "txt2", Height height = Height::Box);

    /// Gives the text the room of an unused child just above or below it.
    void takeRoomOf(const runtime::DisplayObject& child);
    /// To be called when the text has been set or has changed.
    void fit();
    /// The card reaches at least from top to bottom from now on. Fits again.
    void cover(double top, double bottom);

private:
    struct Placed {
        runtime::DisplayObject* object;
        double y;
        double height;
        /// Above the text's middle: it moves with the card's top, else with its foot.
        bool isAbove;
    };

    void remember();
    /// How far the card's top and its foot move from where the skin draws them.
    std::pair<double, double> moves() const;

    runtime::TextField* text_;
    runtime::Clip* panel_;
    runtime::Clip* inset_;
    runtime::TextField* title_;
    runtime::Clip* head_;
    runtime::Clip* foot_;
    runtime::Sprite::Children children_;
    Height height_;

    /// Where the skin put each piece, once the text has taken the room it is given.
    bool remembered_ = false;
    std::vector<Placed> moving_;
    std::vector<Placed> stretched_;
    runtime::TextStyle style_;
    double textHeight_ = 0;
    double cardTop_ = 0;
    double cardBottom_ = 0;
    std::optional<std::pair<double, double>> covered_;
};

}  // namespace screens
