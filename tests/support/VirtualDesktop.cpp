/*
 * Runs an Xvfb server of its own, reads its screen straight from a mapped frame file and sends
 * input with xdotool. The constructor's order matters: the server reports its display number,
 * DISPLAY is set from it, and only then is the file mapped. Callers speak in stage coordinates,
 * and the margin is added where pixels are read or the pointer is moved. A Sight holds a patch of
 * the expected stage, which locate looks for on the live screen.
 */
#include "tests/support/VirtualDesktop.h"

#include <fcntl.h>
#include <sys/mman.h>

#include <algorithm>

#include "runtime/core/Numbers.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileDescriptor.h"

namespace support {
namespace {

using runtime::Pixels;
using runtime::Stage;
using runtime::toInt;
using runtime::toText;

/// Around the window on every side; enough for it to open at its full size.
constexpr int kMargin = 40;
constexpr int kScreenWidth = Stage::kWidth + 2 * kMargin;
constexpr int kScreenHeight = Stage::kHeight + 2 * kMargin;
constexpr std::uint32_t kOpaque = 0xFF000000;
/// Blending rounds, so a picture painted in several goes is not the very same as one painted at once.
constexpr int kTolerance = 6;

bool alike(std::uint32_t one, std::uint32_t other) {
    return std::ranges::all_of(std::array{0, 8, 16}, [=](int shift) {
        // Compares the three colour channels and leaves out the top byte. Channels 0x80 and 0x86
        // differ by 6 and pass; 0x80 and 0x87 do not. The cast to int turns a wrapped unsigned
        // difference back into a negative one.
        return std::abs(static_cast<int>((one >> shift & 0xFF) - (other >> shift & 0xFF))) <= kTolerance;
    });
}

}  // namespace

Sight::Sight(const Pixels& stage, const runtime::Rect& area)
    : left(toInt(area.x)), top(toInt(area.y)), pixels(toInt(area.width), toInt(area.height)) {
    // The area must lie within the stage, as nothing clips it here.
    for (int y = 0; y < pixels.height; ++y) std::copy_n(stage.row(top + y) + left, pixels.width, pixels.row(y));
}

VirtualDesktop::VirtualDesktop() {
    // The server finds a free display, and writes its number here once it takes clients.
    const runtime::FileDescriptor answer(::open((folder_ / "display").c_str(), O_WRONLY | O_CREAT, 0600));
    // The descriptor was opened without O_CLOEXEC, so the server inherits it under the same
    // number.
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", toText(answer.number()), "-fbdir", folder_.path(),
                                             "-screen", "0", toText(kScreenWidth) + "x" + toText(kScreenHeight) + "x24",
                                             "-nolisten", "tcp", "-nocursor", "-noreset"});
    // The line break shows that the number is complete. The second condition ends the wait early
    // when the server has died.
    await("Xvfb", [this] { return folder_.read("display").ends_with('\n') || !server_->running(); });
    if (!server_->running()) throw std::runtime_error("Xvfb did not start");
    // Text such as "99" and a line break becomes ":99". Programs started from here on, xdotool
    // among them, inherit it.
    display_.emplace("DISPLAY", ":" + toText(std::stoi(folder_.read("display"))));

    const std::string path = folder_ / "Xvfb_screen0";
    const runtime::FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    const std::size_t size = std::filesystem::file_size(path);
    void* const mapped = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, file.number(), 0);
    if (mapped == MAP_FAILED) throw std::runtime_error("cannot map " + path);
    // The mapping outlasts the descriptor, which closes at the end of this constructor, and being
    // shared it shows what the server draws later.
    frameFile_ = {static_cast<std::uint8_t*>(mapped), size};
}

VirtualDesktop::~VirtualDesktop() { ::munmap(frameFile_.data(), frameFile_.size()); }

const std::uint32_t* VirtualDesktop::stageRow(int y) const {
    // The file has a header before the pixels, so they are counted back from its end, at four
    // bytes each.
    const auto screen = frameFile_.last(sizeof(std::uint32_t) * kScreenWidth * kScreenHeight);
    // Stage row 0 begins at screen row 40, column 40.
    return reinterpret_cast<const std::uint32_t*>(screen.data()) + (kMargin + y) * kScreenWidth + kMargin;
}

bool VirtualDesktop::showsAt(const Sight& sight, int top) const {
    for (int y = 0; y < sight.pixels.height; ++y) {
        const std::uint32_t* const wanted = sight.pixels.row(y);
        if (!std::equal(wanted, wanted + sight.pixels.width, stageRow(top + y) + sight.left, alike)) return false;
    }
    return true;
}

std::optional<runtime::Point> VirtualDesktop::locate(const Sight& sight) const {
    // Only the height is searched; the left edge stays where the sight was taken. A sight 100 wide
    // and 20 high with left 30, found at top 200, gives the point (80, 210).
    for (int top = 0; top + sight.pixels.height <= Stage::kHeight; ++top) {
        if (showsAt(sight, top)) return sight.pixels.area().centre() + runtime::Point{1.0 * sight.left, 1.0 * top};
    }
    return std::nullopt;
}

Pixels VirtualDesktop::capture() const {
    Pixels stage(Stage::kWidth, Stage::kHeight);
    for (int y = 0; y < stage.height; ++y) {
        // Makes each pixel opaque: 0x00336699 becomes 0xFF336699.
        std::transform(stageRow(y), stageRow(y) + stage.width, stage.row(y), [](auto rgb) { return rgb | kOpaque; });
    }
    return stage;
}

// With no window manager the keys go to the window under the pointer, so it is left in the window's corner.
void VirtualDesktop::click(runtime::Point point) const {
    // Stage point (10, 20) is clicked at (50, 60) on the screen, and the pointer then rests at
    // (41, 41), just inside the window.
    Process::run({"xdotool", "mousemove", toText(kMargin + toInt(point.x)), toText(kMargin + toInt(point.y)), "click",
                  "1", "mousemove", toText(kMargin + 1), toText(kMargin + 1)});
}

// Returns when xdotool has ended, which does not mean that the program has handled the key.
void VirtualDesktop::press(const std::string& key) const { Process::run({"xdotool", "key", key}); }

}  // namespace support
