#pragma once

namespace runtime {

/// An easing curve: from the share of the time that has passed to the share of the way, 0 at 0 and 1 at 1.
using Ease = double (*)(double);

namespace ease {

double linear(double t);
/// The default.
double quadOut(double t);
double quintIn(double t);
double expoIn(double t);
double expoInOut(double t);
double circOut(double t);
double backIn(double t);
double backOut(double t);
double bounceOut(double t);

}  // namespace ease
}  // namespace runtime
