#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "runtime/core/RunScope.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class TextField;
}

namespace framework {

/// Shows numbers in a digit container: a sprite whose children, left to right, are clips with frame d + 1 for digit d.
class ImageNum {
public:
    using ShowFunction = std::function<void(runtime::Sprite& digits, std::int64_t number)>;

    static ImageNum& instance() { return runtime::runLong<ImageNum>(); }

    /// Right-aligned. A number that is too long shows its leading digits.
    void numEnd(runtime::Sprite& digits, std::int64_t number, bool showLeadingZeros = false) const;
    /// Left-aligned.
    void numHome(runtime::Sprite& digits, std::int64_t number) const;
    /// Centred on x = 0; a `digitWidth` of 0 is the first clip's.
    void numAmong(runtime::Sprite& digits, std::int64_t number, int digitWidth = 0);
    /// Counts from the number last shown by numAmong() or a count to `target`, in one to two seconds.
    void numGif(runtime::Sprite& digits, ShowFunction method, std::int64_t target, std::function<void()> backFun = {});
    /// Counts a text field up from 0 in one second.
    void numTxtGifEffect(runtime::TextField& field, double target, std::function<void()> complete = {},
                         std::function<void()> update = {}) const;

private:
    /// What is remembered about one container.
    struct Counter {
        std::int64_t rawNum = 0;
        runtime::Connection setInterval;
        runtime::Connection removal;
    };

    Counter& counterOf(runtime::Sprite& digits);
    void dropOrphans();

    std::map<std::weak_ptr<void>, Counter, std::owner_less<>> counters_;
};

}  // namespace framework
