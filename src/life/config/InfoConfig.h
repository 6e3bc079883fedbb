#pragma once

#include <string>

#include "framework/data/InfoConfigCore.h"
#include "runtime/core/RunScope.h"

namespace life {

/// This product's entry in the link table, and the names that a new player is offered.
class InfoConfig : public framework::InfoConfigCore {
public:
    static constexpr const char* ZUNFA = "ZUNFA";

    static InfoConfig& instance() { return runtime::runLong<InfoConfig>(); }
    InfoConfig();

    /// A random surname and given name.
    static std::string getName();
};

}  // namespace life
