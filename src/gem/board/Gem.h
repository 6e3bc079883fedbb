#pragma once

#include <memory>

#include "gem/board/GemBoard.h"
#include "gem/board/ModelBody.h"

namespace gem {

/// A gem with its picture. Touches pass through it to the cell beneath.
class Gem : public ModelBody, public GemState {
public:
    Gem() { setTouchable(false); }

    /// A colour drawn by chance.
    static int getGemType();
    /// Gives the gem a colour, by chance for 0, and the picture of it.
    void setType(int colour = 0);
    void toRemove() override;

    /// For the copy of a removed gem: it curves away, fades and disposes itself.
    void moveEffect2();

    std::shared_ptr<framework::SClip> myGemImage;
};

}  // namespace gem
