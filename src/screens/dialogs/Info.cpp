#include "screens/dialogs/Info.h"

#include "runtime/text/TextField.h"

namespace screens {
namespace {

constexpr double kBaseY = -100;
constexpr double kPitch = 60;
constexpr double kLinger = 10;
constexpr double kFlight = 300;
constexpr double kPhaseSeconds = 1;

struct Toasts {
    int showing = 0;
};

}  // namespace

Info::Info(std::string_view text) : ViewBody("InfoUI") {
    getTxt("txt1").setText(text);
    framework::setTakesTaps(body(), false);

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
