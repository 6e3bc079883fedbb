#pragma once

namespace gem {

/// The names that the board's views share.
struct GlobalData {
    /// The atlas that every board picture comes from.
    static constexpr char GEM_ASSETS[] = "gemAssets";
};

}  // namespace gem
