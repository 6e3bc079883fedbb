/*
 * Finds objects on the stage, works out where a pointer would really hit them, and feeds presses,
 * keys and text to the input. Lookups gather the unhidden objects from bottom to top, narrow them
 * by path and visible area, then probe points through the stage's own hit test. Taps and drags all
 * end in the drag between two points, which steps the scheduler itself. Hovering, wheel, typing
 * and keys take no step, so a caller who needs a frame to pass must step afterwards. State lives
 * in the runtime's shared instances, not in the driver.
 */
#include "tests/support/Driver.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "runtime/core/Scheduler.h"
#include "runtime/input/Input.h"
#include "runtime/raster/ImageFile.h"
#include "runtime/render/MemoryScreen.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tweens.h"

namespace support {
namespace {

using runtime::DisplayObject;
using runtime::Input;
using runtime::Point;
using runtime::Rect;
using runtime::Scheduler;
using runtime::Sprite;
using runtime::Stage;
using runtime::TextField;

constexpr double kLongestSettling = 10000;
/// Loads arrive a frame after they were asked for, so one quiet frame proves nothing.
constexpr int kQuietFrames = 3;

// Walks depth first and puts a parent before its children, which gives the bottom-to-top order
// that the callers reverse. A hidden or fully transparent child is skipped with all that it holds.
void gatherUnhidden(const Sprite& parent, std::vector<Driver::Object>& found) {
    for (const auto& child : parent.children()) {
        if (!child->shows() || !(child->alpha() > 0)) continue;
        found.push_back(child);
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) gatherUnhidden(*sprite, found);
    }
}

/// Bottom to top, wherever they lie.
std::vector<Driver::Object> unhiddenObjects() {
    std::vector<Driver::Object> found;
    gatherUnhidden(Stage::instance(), found);
    return found;
}

/// The part of the stage in which the object can be seen.
Rect shownArea(const DisplayObject& object) {
    Rect area = object.globalBounds().intersection(Stage::instance().shownArea());
    // The walk starts at the object itself, so its own scroll rectangle and mask clip it as those
    // of its ancestors do. An object 100 wide inside a scroll rectangle that shows its first 40
    // keeps a width of 40. A mask counts by its bounds, and only while it has a parent.
    for (const DisplayObject* each = &object; each; each = each->parent()) {
        if (each->scrollRect()) area = area.intersection(each->globalBounds());
        if (each->mask() && each->mask()->parent()) area = area.intersection(each->mask()->globalBounds());
    }
    return area;
}

bool matches(const DisplayObject& object, std::string_view path) {
    const auto slash = path.rfind('/');
    if (object.name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    // The rest of the path may match at any height, not just at the direct parent. For "a/b/c", an
    // object named c needs an ancestor b that itself has an ancestor a, with other objects allowed
    // between them. If one b fails, the search goes on to the next one up.
    for (const DisplayObject* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        if (matches(*ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

bool isWithin(const DisplayObject& object, const DisplayObject& whole) {
    // Only a Sprite can hold other objects; anything else matches just itself.
    const auto* container = dynamic_cast<const Sprite*>(&whole);
    return container ? container->contains(object) : &object == &whole;
}

/// A point of the object, its centre for choice, at which the pointer's target is acceptable.
template <class Test>
std::optional<Point> pointOn(const DisplayObject& object, Test accepts) {
    const Rect area = shownArea(object);
    if (area.empty()) return std::nullopt;
    // Tries 25 points, the centre first and the places near the edges last, so that a partly
    // covered object can still be hit. For an area of 100 by 40 at the origin, the first three are
    // (50, 20), (25, 20) and (75, 20). If none is accepted, the object counts as out of reach.
    for (const double down : {0.5, 0.25, 0.75, 0.05, 0.95}) {
        for (const double across : {0.5, 0.25, 0.75, 0.05, 0.95}) {
            const Point point{area.x + area.width * across, area.y + area.height * down};
            if (accepts(Stage::instance().targetAt(point))) return point;
        }
    }
    return std::nullopt;
}

std::optional<Point> reachObject(const DisplayObject& object) {
    // A hit on something inside the object counts as well, as with a label that lies on its
    // button.
    return pointOn(object, [&](const DisplayObject& target) { return isWithin(target, object); });
}

/// Whether a tap on the target goes to a listener of the text's row or button.
bool tapsThrough(const DisplayObject& target, const TextField& field) {
    if (&target == &field) return true;
    if (isWithin(field, target)) {
        // A disabled row counts as a part of its list, but a tap on it is not the tap that was meant.
        for (const Sprite* each = field.parent(); each != &target && &target != field.stage(); each = each->parent()) {
            if (!each->mouseEnabled() && !each->mouseChildren()) return false;
        }
        // The stage holds every shown field, so a pointer that lands on the stage itself has found
        // no row or button.
        return &target != field.stage();
    }
    // A sibling of the text also counts, such as a button's background next to its label. The
    // shared parent must have a parent of its own, which rules out objects that lie directly on
    // the stage.
    return target.parent() == field.parent() && field.parent()->parent();
}

std::string pathOf(const DisplayObject& object) {
    std::string path = object.name();
    // Unnamed ancestors are left out. The path still works in a lookup, since matches() allows
    // gaps between names.
    for (const DisplayObject* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        if (!ancestor->name().empty()) path = ancestor->name() + "/" + path;
    }
    return path;
}

std::string inQuotes(std::string_view text) {
    std::string shown = "\"" + std::string(text) + "\"";
    // Text fields break lines with a carriage return, which would garble a message printed to a
    // terminal.
    std::ranges::replace(shown, '\r', '|');
    return shown;
}

}  // namespace

void Driver::step(int frames) const {
    for (int frame = 0; frame < frames; ++frame) Scheduler::instance().step();
}

void Driver::advance(double milliseconds) const { Scheduler::instance().advance(milliseconds); }

void Driver::settle() const {
    const Scheduler& scheduler = Scheduler::instance();
    const double deadline = scheduler.now() + kLongestSettling;
    std::optional<runtime::Canvas> before;
    // The first frame only gives a picture to compare with, so a still screen needs four steps:
    // one to store and three that match. A running tween or a changed picture sets the count back
    // to 0. Reaching the deadline ends the loop without an error, so a screen that keeps moving
    // does not fail here.
    for (int quiet = 0; quiet < kQuietFrames && scheduler.now() < deadline;) {
        step();
        if (runtime::Tweens::instance().busy()) {
            quiet = 0;
            continue;
        }
        runtime::Canvas now = stage().drawAll();
        quiet = before == now ? quiet + 1 : 0;
        before = std::move(now);
    }
}

void Driver::waitUntil(const std::function<bool()>& condition, double milliseconds) const {
    const double deadline = Scheduler::instance().now() + milliseconds;
    // The condition is tested before the first step, so one that already holds costs no time. With
    // a limit of 0 it is tested once and no frame passes.
    while (!condition()) {
        if (Scheduler::instance().now() >= deadline) throw DriverError("waited in vain\n" + describe());
        step();
    }
}

std::vector<Driver::Object> Driver::findAll(std::string_view path) const {
    std::vector<Object> found = unhiddenObjects();
    std::erase_if(found, [path](const Object& each) { return !matches(*each, path) || shownArea(*each).empty(); });
    std::ranges::reverse(found);
    return found;
}

Driver::Object Driver::find(std::string_view path) const {
    const auto found = findAll(path);
    return found.empty() ? nullptr : found.front();
}

std::optional<Point> Driver::reach(std::string_view path) const {
    // A topmost match that is covered does not end the search; a lower one of the same path may
    // still be hit. So the object tapped can differ from the one that find() returns.
    for (const Object& object : findAll(path)) {
        if (const auto point = reachObject(*object)) return point;
    }
    return std::nullopt;
}

void Driver::failToReach(std::string_view path) const {
    // Names what takes the pointer at the centre of the topmost match, which usually tells what
    // lies over it.
    const Object object = find(path);
    const std::string why = object ? "it is disabled or covered; the pointer goes to " +
                                         inQuotes(pathOf(stage().targetAt(shownArea(*object).centre())))
                                   : "it is not shown";
    throw DriverError("cannot reach " + inQuotes(path) + ": " + why + "\n" + describe());
}

bool Driver::canTap(std::string_view path) const { return reach(path).has_value(); }

void Driver::tap(std::string_view path) const {
    const auto point = reach(path);
    // failToReach() does not return, so the point is set from here on.
    if (!point) failToReach(path);
    tapAt(*point);
}

void Driver::tap(DisplayObject& object) const {
    const auto point = reachObject(object);
    if (!point) throw DriverError("cannot reach " + inQuotes(pathOf(object)) + "\n" + describe());
    tapAt(*point);
}

std::optional<Point> Driver::reachText(std::string_view part) const {
    auto shown = fields();
    // fields() runs from bottom to top, and the topmost text has to be tried first.
    std::ranges::reverse(shown);
    for (const auto& field : shown) {
        if (field->text().find(part) == std::string::npos) continue;
        const auto point = pointOn(*field, [&](const DisplayObject& target) { return tapsThrough(target, *field); });
        if (point) return point;
    }
    return std::nullopt;
}

bool Driver::canTapText(std::string_view part) const { return reachText(part).has_value(); }

void Driver::tapText(std::string_view part) const {
    const auto point = reachText(part);
    if (!point) throw DriverError("cannot reach a text with " + inQuotes(part) + "\n" + describe());
    tapAt(*point);
}

// With no frames between, press and release fall into the same frame, and one step follows.
void Driver::tapAt(Point point) const { drag(point, point, 0); }

void Driver::drag(Point from, Point to, int frames) const {
    Input& input = Input::instance();
    input.press(from);
    // The press gets a frame of its own before the first move. From 0 to 100 in 4 frames, the
    // pointer stops at 25, 50, 75 and 100, so the last move lands exactly on the goal. With 0
    // frames the loop does not run, and nothing is divided by zero.
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        input.move(from + (to - from) * (static_cast<double>(frame) / frames));
    }
    // The last move also gets its frame before the release.
    if (frames > 0) step();
    input.release(to);
    // The pointer leaves the stage after the release, so it does not go on resting on the object.
    // A hover() leaves it in place.
    input.leave();
    step();
}

void Driver::drag(std::string_view path, Point by, int frames) const {
    const auto from = reach(path);
    if (!from) failToReach(path);
    drag(*from, *from + by, frames);
}

void Driver::hover(Point point) const { Input::instance().move(point); }

void Driver::wheel(Point point, double notches) const {
    // The pointer is moved first, so that the wheel turns over this point.
    hover(point);
    Input::instance().wheel(notches);
}

void Driver::type(std::string_view text) const {
    if (!Input::instance().focus()) throw DriverError("cannot type: no field has the keyboard");
    Input::instance().type(text);
}

void Driver::key(runtime::Key key) const { Input::instance().key(key); }

void Driver::setActive(bool active) const { stage().activeChanged.emit(active); }

std::vector<std::shared_ptr<TextField>> Driver::fields() const {
    std::vector<std::shared_ptr<TextField>> found;
    for (const Object& object : unhiddenObjects()) {
        auto field = std::dynamic_pointer_cast<TextField>(object);
        if (field && !shownArea(*field).empty()) found.push_back(std::move(field));
    }
    return found;
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> found;
    for (const auto& field : fields()) {
        if (std::string text = field->text(); !text.empty()) found.push_back(std::move(text));
    }
    return found;
}

bool Driver::sees(std::string_view part) const {
    return std::ranges::any_of(texts(),
                               [part](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::string Driver::textOf(std::string_view path) const {
    for (const Object& object : findAll(path)) {
        // Objects of the same path that are not text fields are passed over. A shown field that is
        // empty answers with an empty string and does not throw.
        if (const auto* field = dynamic_cast<const TextField*>(object.get())) return field->text();
    }
    throw DriverError("no text field " + inQuotes(path) + " is shown\n" + describe());
}

std::vector<std::string> Driver::textFaults(const std::vector<std::string>& scrolling) const {
    std::vector<std::string> faults;
    for (const auto& field : fields()) {
        const auto report = [&](const std::string& fault) {
            faults.push_back(pathOf(*field) + " " + fault + ": " + inQuotes(field->text()));
        };
        // Being listed here excuses a field only from the height check. One field can give up to
        // three lines, one for each kind of fault.
        const bool scrolls = std::ranges::any_of(scrolling, [&](const auto& path) { return matches(*field, path); });
        if (field->isCutOffSideways()) report("is too narrow");
        if (field->maxScrollY() > 0 && !scrolls) report("is too low");
        if (const std::string missing = field->missingGlyphs(); !missing.empty()) report("lacks " + inQuotes(missing));
    }
    return faults;
}

std::string Driver::describe() const {
    std::string description = "texts:";
    for (const std::string& text : texts()) description += " " + inQuotes(text);
    description += "\nwithin reach:";
    for (const Object& object : unhiddenObjects()) {
        // Unhidden objects may still be covered or disabled, so each named one is probed as a tap
        // would be.
        if (!object->name().empty() && reachObject(*object)) description += " " + pathOf(*object);
    }
    return description;
}

runtime::Pixels Driver::render(double scale) const { return runtime::MemoryScreen(scale).capture(); }

void Driver::shoot(const std::string& name) const {
    if (const char* folder = std::getenv("ZHIYU_SCREENSHOTS")) savePng(folder + ('/' + name + ".png"));
}

void Driver::savePng(const std::string& path, double scale) const {
    // The path is made absolute first, because a bare file name has an empty parent path, which
    // names no folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (!runtime::writePng(render(scale), path)) throw DriverError("cannot write " + path);
}

}  // namespace support
