#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Pixels.h"
#include "runtime/display/Stage.h"

namespace runtime {
class TextField;
}

namespace support {

/// What the driver throws when it cannot do as it was told. The message says why, and what is on the screen.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the stage of the open run as a person would, without a display and on the stepped clock. It keeps no state, so
/// it can be a member of any RunTest fixture. Nothing is painted unless pixels are asked for.
///
/// A path is an instance name, optionally after names of ancestors: "onOK", "btn/onOK", "s7/txt". It finds what is
/// shown (visible, on its frame, inside the stage and its scroll rectangles), and of several the topmost.
class Driver {
public:
    using Object = std::shared_ptr<runtime::DisplayObject>;

    runtime::Stage& stage() const { return runtime::Stage::instance(); }
    /// Adds an object to the stage.
    void show(Object root) const { stage().addChild(std::move(root)); }

    void step(int frames = 1) const;
    void advance(double milliseconds) const;
    /// Steps until the tweens that end have ended and the screen stands still, for ten seconds at most.
    void settle() const;
    /// Steps until the condition holds; throws when it does not in time.
    void waitUntil(const std::function<bool()>& condition, double milliseconds = 10000) const;

    /// Null when nothing of that path is shown.
    Object find(std::string_view path) const;
    /// Topmost first.
    std::vector<Object> findAll(std::string_view path) const;
    /// Whether a tap can reach something of that path.
    bool canTap(std::string_view path) const;

    /// Taps through real hit testing, then steps one frame. Throws when the object is hidden, covered or disabled.
    void tap(std::string_view path) const;
    void tap(runtime::DisplayObject& object) const;
    /// Taps the row or button under the topmost uncovered text that contains `part`.
    void tapText(std::string_view part) const;
    bool canTapText(std::string_view part) const;
    void tapAt(runtime::Point point) const;
    /// Presses, moves in equal steps of a frame each, and releases.
    void drag(runtime::Point from, runtime::Point to, int frames = 10) const;
    /// The same from a place where the object takes the pointer.
    void drag(std::string_view path, runtime::Point by, int frames = 10) const;
    void hover(runtime::Point point) const;
    void wheel(runtime::Point point, double notches) const;
    /// Types into the focused field.
    void type(std::string_view text) const;
    void key(runtime::Key key) const;
    /// Brings the application to the front or sends it to the background.
    void setActive(bool active) const;

    /// The fields that are shown, covered or not, bottom to top.
    std::vector<std::shared_ptr<runtime::TextField>> fields() const;
    /// Their texts without markup, the empty ones left out.
    std::vector<std::string> texts() const;
    /// Whether one of them contains `part`.
    bool sees(std::string_view part) const;
    /// The text of a shown field; throws when there is none.
    std::string textOf(std::string_view path) const;
    /// A line for each shown field that lacks a glyph or is cut off. Fields named in `scrolling` may be too high.
    std::vector<std::string> textFaults(const std::vector<std::string>& scrolling = {}) const;
    /// The shown texts and the names that can be tapped, for a failure message.
    std::string describe() const;

    /// The screen as the game's renderer paints it, `scale` pixels to a design pixel.
    runtime::Pixels render(double scale = 1) const;
    /// Makes the folder if need be.
    void savePng(const std::string& path, double scale = 1) const;
    /// Saves the screen under this name for a person to look at, when ZHIYU_SCREENSHOTS names a folder.
    void shoot(const std::string& name) const;

private:
    std::optional<runtime::Point> reach(std::string_view path) const;
    std::optional<runtime::Point> reachText(std::string_view part) const;
    [[noreturn]] void failToReach(std::string_view path) const;
};

}  // namespace support
