#pragma once

#include <gtest/gtest.h>

#include "tests/support/GameDriver.h"

namespace support {

/// A fixture that is a GameDriver: call launch(), then play. A console error fails the test.
class GameTest : public testing::Test, public GameDriver {
protected:
    GameTest() {
        onError = [](const std::string& line) { ADD_FAILURE() << "console error: " << line; };
    }

    /// From now on console errors only gather in `errors`.
    void expectErrors() {
        onError = [](const std::string&) {};
    }
};

}  // namespace support
