#pragma once

#include <memory>

#include "runtime/core/Bytes.h"
#include "runtime/core/RunScope.h"

namespace framework {
class XLSData;
}

namespace life {

/// Holds the workbook that every sheet record reads.
class GameAssetsManage {
public:
    static GameAssetsManage& instance() { return runtime::runLong<GameAssetsManage>(); }

    /// Parses `xls`. Nothing that reads a sheet may run before.
    void init();

    /// The workbook's bytes; they need to last only until init() has run.
    runtime::ByteView xls;
    std::shared_ptr<framework::XLSData> myXLSData;
};

}  // namespace life
