#pragma once

#include <string_view>

#include "screens/bases/ViewBody.h"

namespace screens {

/// Sets a card's text in its room. A card whose height follows its text is drawn at its greatest height; the text
/// field and the clip "panel" behind it give up what the text does not fill, and everything above and below closes up
/// on them, so the card stays centred. A clip "inset" that lies just behind the text, as a ground of its own, gives up
/// the same. A skin that lacks the text or the panel is left as it is.
///
/// The boxes and dialogs keep the card that their skin draws: the skins of a kind share one, so that of two open at
/// once the upper one covers the lower wholly. A wish list, which opens alone over a person's window, follows its text.
class CardLayout {
public:
    enum class Height { Kept, FollowsText };

    /// Make it before the window has a veil: it moves the children that the clip has now.
    explicit CardLayout(const ViewBody& window, std::string_view textName = "txt2", Height height = Height::Kept);

    /// Gives the text the room of an unused child just above or below it.
    void takeRoomOf(const runtime::DisplayObject& child);
    /// To be called when the text has been set or has changed.
    void fit();

private:
    runtime::TextField* text_;
    runtime::Clip* panel_;
    runtime::Clip* inset_;
    runtime::TextField* title_;
    runtime::Sprite::Children children_;
    double greatestHeight_;
    Height height_;
};

}  // namespace screens
