/*
 * Shows a message that rises in two movements and then removes itself. A shared count sets how
 * high each new toast starts; the constructor raises it and cleanup lowers it, so the two must
 * stay paired.
 */
#include "screens/dialogs/Info.h"

#include "runtime/text/TextField.h"

namespace screens {
namespace {

constexpr double kBaseY = -100;
constexpr double kPitch = 60;
constexpr double kLinger = 10;
constexpr double kFlight = 300;
constexpr double kPhaseSeconds = 1;
constexpr double kMargins = 40;

struct Toasts {
    int showing = 0;
};

}  // namespace

Info::Info(std::string_view text) : ViewBody("InfoUI") {
    auto& field = getTxt("txt1");
    field.setText(text);
    auto& pill = getMc("bgMc");
    const bool wraps = field.numLines() > 1;
    // Steps to the first frame wide enough for the text and its margins, or to the last one. Text
    // that wraps goes straight on to the last.
    while (pill.currentFrame() < pill.totalFrames() && (wraps || pill.width() < field.textWidth() + kMargins)) {
        pill.gotoAndStop(pill.currentFrame() + 1);
    }
    framework::setTakesTaps(body(), false);

    // The toast counts itself first: with none showing it starts at -160, with one showing at
    // -220.
    const double iy = kBaseY - kPitch * ++num();
    setY(iy);
    addTweenTo(kPhaseSeconds, {.y = iy - kLinger},
               [this, iy] { addTweenTo(kPhaseSeconds, {.y = iy - kFlight}, [this] { removeAllChild(); }); });
}

void Info::cleanup() {
    --num();
    ViewBody::cleanup();
}

int& Info::num() { return runtime::runLong<Toasts>().showing; }

}  // namespace screens
