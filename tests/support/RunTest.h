#pragma once

#include <gtest/gtest.h>

#include "runtime/core/Console.h"
#include "runtime/core/RunScope.h"

namespace support {

/// A fixture with a fresh run of its own and no display. A console error fails the test, unless it expects errors.
class RunTest : public testing::Test {
protected:
    /// From now on console errors are gathered into the list that is returned.
    const std::vector<std::string>& expectErrors() {
        errorsExpected_ = true;
        return errors_;
    }

private:
    bool errorsExpected_ = false;
    std::vector<std::string> errors_;
    runtime::RunScope scope_;
    runtime::Connection onError_ = runtime::Console::instance().failed.connect([this](const std::string& line) {
        errors_.push_back(line);
        if (!errorsExpected_) ADD_FAILURE() << "console error: " << line;
    });
};

}  // namespace support
