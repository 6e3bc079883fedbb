#pragma once

#include <string>

namespace bridge {

/// The native side's general call, which takes a command code and a key. Three codes have two uses each, told apart by
/// the key.
struct DataManage {
    static constexpr char kCall[] = "data_manage";
    /// The key of the commands that need none.
    static constexpr char kPlainKey[] = "1";

    static constexpr int kQueryPoints = 0;
    static constexpr int kSpendPoints = 1;
    /// With a number of points as its key.
    static constexpr int kAwardPoints = 2;
    static constexpr int kShowBanner = 2;
    static constexpr int kShowVideo = 3;
    static constexpr int kShowInterstitial = 5;
    /// With a product id as its key.
    static constexpr int kBuy = 5;
    static constexpr int kRemoveBanner = 6;
    static constexpr int kConsent = 7;
    /// These two go with the agreed key.
    static constexpr int kLogin = 8;
    static constexpr int kExit = 9;
    /// With the text to share as its key.
    static constexpr int kShare = 9;
    static constexpr int kRelease = 88;

    /// The text that this build has agreed with its native side.
    static std::string agreedKey();
};

}  // namespace bridge
