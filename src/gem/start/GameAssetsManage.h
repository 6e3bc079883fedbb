#pragma once

#include "runtime/core/RunScope.h"

namespace gem {

/// Registers the GPU assets of the start-up, once the configuration's groups have loaded.
struct GameAssetsManage {
    static void init();
};

/// The backgrounds: library clips, each drawn into a texture of its name.
struct MapLink {
    static constexpr char kBoardBackground[] = "BGUI1";

    static void init();
};

/// The bitmap font that the module carries.
struct FontsManage {
    static constexpr char font1[] = "fz1";

    static void init();
};

/// Registers the atlas that the module carries for the board's pictures, on first use.
struct AssestManage {
    static AssestManage& instance() { return runtime::runLong<AssestManage>(); }
    AssestManage();
};

}  // namespace gem
