#pragma once

#include "runtime/core/Environment.h"
#include "tests/support/RunTest.h"
#include "tests/support/Scratch.h"

namespace support {

/// A run whose packaged files are those that the test writes into `folder`.
class FolderTest : public RunTest {
protected:
    FolderTest() { runtime::Environment::instance().packageFolder = folder.path(); }

    ScratchFolder folder;
};

}  // namespace support
