#pragma once

#include <gmock/gmock.h>

#include "life/records/Attr.h"
#include "life/state/GameData.h"
#include "life/state/Shared.h"
#include "life/state/UserData.h"
#include "runtime/text/TextField.h"
#include "tests/support/GameTest.h"
#include "tests/support/LifeSetup.h"
#include "tests/support/Player.h"

namespace support {

/// A fixture that plays the real game with a Player's moves.
class PlayTest : public GameTest, public Player {
protected:
    PlayTest() : Player(static_cast<GameDriver&>(*this)) {}

    /// A new life of this age and month that has these savings and no luck, good or bad.
    void beginLifeAt(int age, int month, double savings) {
        beginLife();
        withoutLuck();
        setDate(age, month);
        setValue(life::Attr::Money, savings);
    }

    /// Expects every text of the topmost window to fit, and shoots the screen.
    void inspect(const std::string& name) const {
        for (const auto& field : topWindowFields()) {
            EXPECT_FALSE(field->isCutOff()) << name << ": " << field->text();
            EXPECT_EQ(field->missingGlyphs(), "") << name;
        }
        shoot(name);
    }
};

}  // namespace support
