#pragma once

#include <string>

#include "framework/data/InfoConfigCore.h"
#include "runtime/core/RunScope.h"

namespace life {

/// This product's pages, its community group and its share text, and the names that a new player is offered.
class InfoConfig : public framework::InfoConfigCore {
public:
    static constexpr const char* ZUNFA = "ZUNFA";

    static InfoConfig& instance() { return runtime::runLong<InfoConfig>(); }
    InfoConfig();

    /// A random surname and given name.
    static std::string getName();

private:
    /// The game's title, a word of praise and its pages in the App Store and in an Android store.
    std::string getShareString() const;
};

}  // namespace life
