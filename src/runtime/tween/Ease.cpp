#include "runtime/tween/Ease.h"

#include <cmath>

namespace runtime::ease {

double linear(double t) { return t; }
double quadOut(double t) { return t * (2 - t); }
double quintIn(double t) { return std::pow(t, 5); }
double expoIn(double t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
double expoInOut(double t) { return t < 0.5 ? expoIn(2 * t) / 2 : 1 - expoIn(2 - 2 * t) / 2; }
double circOut(double t) { return std::sqrt(t * (2 - t)); }

double backIn(double t) {
    constexpr double kOvershoot = 1.70158;  // swings a tenth of the way too far
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

double backOut(double t) { return 1 - backIn(1 - t); }

// A fall and three rebounds, each a quarter as high as the one before, on a time scale of 2.75 falls.
double bounceOut(double t) {
    const double time = t * 2.75;
    const auto arc = [time](double peakAt, double height) { return 1 - height + (time - peakAt) * (time - peakAt); };
    if (time < 1) return arc(0, 1);
    if (time < 2) return arc(1.5, 1.0 / 4);
    if (time < 2.5) return arc(2.25, 1.0 / 16);
    return arc(2.625, 1.0 / 64);
}

}  // namespace runtime::ease
