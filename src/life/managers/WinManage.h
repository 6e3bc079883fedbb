#pragma once

#include <string>

#include "life/managers/ManageCore.h"

namespace life {

/// The error box, and the stamina cut that it announces at 50 and 70.
class WinManage : public ManageCore {
public:
    static WinManage& instance() { return runtime::runLong<WinManage>(); }

    void addAgeMax();
    void addErrorWin(std::string text);
};

}  // namespace life
