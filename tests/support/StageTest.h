#pragma once

#include "runtime/display/Sprite.h"
#include "tests/support/Driver.h"
#include "tests/support/RunTest.h"

namespace support {

/// A fixture with a fresh run and an empty stage, played through the driver.
class StageTest : public RunTest, public Driver {
protected:
    /// A named sprite at the area's corner that fills the area, on top of `parent` or of the stage.
    std::shared_ptr<runtime::Sprite> addBox(const std::string& name, const runtime::Rect& area, runtime::Rgb color = 0,
                                            runtime::Sprite* parent = nullptr) const {
        const auto box = std::make_shared<runtime::Sprite>();
        box->setName(name);
        box->setPosition({area.x, area.y});
        box->graphics().fillRect({0, 0, area.width, area.height}, color);
        (parent ? *parent : stage()).addChild(box);
        return box;
    }

    /// The colour on the screen at a point.
    runtime::Rgb colorAt(int x, int y) const { return render().at(x, y) & 0xFFFFFF; }

    /// By how much a colour channel differs at most between two rasters of one size.
    static int largestDifference(const runtime::Pixels& one, const runtime::Pixels& other) {
        int largest = 0;
        for (std::size_t i = 0; i < one.data.size(); ++i) {
            if (one.data[i] == other.data[i]) continue;
            for (const int shift : {0, 8, 16}) {
                const int difference =
                    static_cast<int>((one.data[i] >> shift & 0xFF) - (other.data[i] >> shift & 0xFF));
                largest = std::max(largest, std::abs(difference));
            }
        }
        return largest;
    }
};

}  // namespace support
