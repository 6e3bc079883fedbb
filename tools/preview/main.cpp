// Draws library clips side by side into a PNG file, for whoever is writing them.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/core/Console.h"
#include "runtime/core/Environment.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Clip.h"
#include "runtime/movie/SymbolDomain.h"
#include "runtime/raster/ImageFile.h"
#include "runtime/text/TextField.h"

namespace {

using namespace runtime;

constexpr double kSheetWidth = 2000;
constexpr double kGap = 14;
constexpr Rgb kGround = 0xD9D0CC;

void loadLibraries() {
    Environment::instance().packageFolder = ZHIYU_PACKAGE_FOLDER;
    SymbolDomain& domain = SymbolDomain::instance();
    for (const char* document : {"DURAdavLoaderV1", "DocumentClass"}) {
        domain.defineDocument(document, [] { return std::make_shared<Clip>(); });
    }
    for (const char* pack : {"start.movie", "GameV1.movie", "assets/movie/ui.movie", "assets/game1/movie/ui.movie"}) {
        domain.loadPackaged(pack);
    }
}

/// An empty field shows its own name, so that its place and its style can be judged.
void nameEmptyFields(DisplayObject& object) {
    // Runs on the object itself before its children, so a request for a lone field works as well
    // as one for a clip with fields deep inside.
    if (auto* const field = dynamic_cast<TextField*>(&object); field && field->text().empty())
        field->setText(field->name());
    if (auto* const sprite = dynamic_cast<Sprite*>(&object)) {
        for (const auto& child : sprite->children()) nameEmptyFields(*child);
    }
}

/// The clips that "Name", "Name:3" or "Name:1-40" asks for.
std::vector<std::shared_ptr<Clip>> clipsFor(const std::string& request) {
    // "Name:1-40" gives the frames "1-40", so first is 1 and last is 40. "Name:3" has no dash, so
    // both are 3, and a bare "Name" counts as frame 1.
    const std::size_t colon = request.find(':');
    const std::string frames = colon == std::string::npos ? "1" : request.substr(colon + 1);
    const std::size_t dash = frames.find('-');
    const int first = toInt(toNumber(frames.substr(0, dash)));
    const int last = dash == std::string::npos ? first : toInt(toNumber(frames.substr(dash + 1)));

    std::vector<std::shared_ptr<Clip>> clips;
    for (int frame = first; frame <= last; ++frame) {
        auto clip = SymbolDomain::instance().makeClip(request.substr(0, colon));
        // Cuts a range at the clip's end: "Name:1-40" on a clip of 12 frames stops after frame 12.
        // The first frame is exempt, so a single frame past the end is still tried.
        if (frame > first && frame > clip->totalFrames()) break;
        clip->gotoAndStop(frame);
        nameEmptyFields(*clip);
        // Measured only after the empty fields have their names, since that text can change the
        // bounds.
        if (!clip->localBounds().empty()) clips.push_back(std::move(clip));
    }
    return clips;
}

/// Puts the clips on the sheet in rows, and gives the area that they take.
Rect arrange(Sprite& sheet, const std::vector<std::string>& requests, double width) {
    Rect area{0, 0, kGap, kGap};
    Point next{kGap, kGap};
    for (const std::string& request : requests) {
        for (const auto& clip : clipsFor(request)) {
            const Rect bounds = clip->localBounds();
            // Wraps to the next row, whose top is the height used so far. With a width of 2000, a
            // clip 300 wide at x 1800 would reach 2100 and moves down. The test on next.x keeps a
            // clip that is wider than the sheet from wrapping when it is already first in its row.
            if (next.x > kGap && next.x + bounds.width > width) next = {kGap, area.height};
            // Subtracting the corner of the bounds puts the visible top left at the free place:
            // with bounds.x at -50 and next.x at 14, the clip is positioned at 64.
            clip->setPosition(next - Point{bounds.x, bounds.y});
            sheet.addChild(clip);
            next.x += std::ceil(bounds.width) + kGap;
            area.width = std::max(area.width, next.x);
            area.height = std::max(area.height, next.y + std::ceil(bounds.height) + kGap);
        }
    }
    return area;
}

}  // namespace

int main(int count, char** words) {
    std::vector<std::string> requests;
    double scale = 1;
    for (int i = 2; i < count; ++i) {
        if (std::string(words[i]) == "--scale" && i + 1 < count) {
            scale = toNumber(words[++i]);
        } else {
            requests.emplace_back(words[i]);
        }
    }
    // Written as a negation so that a scale that is not a number is refused too, as comparisons
    // with NaN are false.
    if (requests.empty() || !(scale > 0 && scale <= 8)) {
        std::fprintf(stderr, "usage: preview OUT.png [--scale 2] Name Name:frame Name:first-last ...\n");
        return 2;
    }

    const RunScope scope;
    bool failed = false;
    // Connected before the libraries load, so that errors reported while loading also make the
    // exit status 1.
    const Connection onError = Console::instance().failed.connect([&](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        failed = true;
    });
    loadLibraries();
    const auto sheet = std::make_shared<Sprite>();
    // The layout works in unscaled units, so the width is divided first: at scale 2 the rows break
    // at 1000, and the picture stays near 2000 pixels wide.
    const Rect area = arrange(*sheet, requests, kSheetWidth / scale);
    sheet->graphics().fillRect(area, kGround);

    Canvas canvas;
    sheet->draw(canvas, {});
    if (!writePng(canvas.toPicture(area)->rasterize(toInt(area.width * scale), toInt(area.height * scale)), words[1])) {
        Console::error(std::string("cannot write ") + words[1]);
    }
    return failed ? 1 : 0;
}
