#pragma once

#include <string>
#include <vector>

#include "runtime/core/Signal.h"
#include "runtime/display/Canvas.h"

namespace runtime {

class TextField;

/// The stretch of a selectable field's text that the pointer was dragged over. The copy key puts it on the clipboard,
/// and the next press anywhere drops it.
class TextSelection {
public:
    explicit TextSelection(TextField& field);

    /// Starts at a point of the stage and follows the pointer until the release, scrolling when it leaves the box.
    void begin(Point pressedAt);
    void clear() { anchor_ = end_ = 0; }
    /// With "\n" between lines, as the clipboard wants it.
    std::string text() const;
    void draw(Canvas& canvas, const Paint& paint) const;

private:
    /// A character of the text, and where it shows in the field.
    struct Cell {
        std::size_t index;
        Rect box;
    };

    /// Line by line. Each line ends with a cell without width, for the gap after its last character.
    std::vector<std::vector<Cell>> cells() const;
    /// The index of the character after the gap nearest to a place in the field.
    std::size_t gapAt(Point place) const;
    void extendTo(Point pointer);

    TextField& field_;
    std::size_t anchor_ = 0;
    std::size_t end_ = 0;
    Connection presses_, copies_, moves_, release_;
};

}  // namespace runtime
