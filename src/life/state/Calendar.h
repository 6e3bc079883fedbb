#pragma once

namespace life {

constexpr int kMonthsPerYear = 12;

/// The months that rules are tied to.
namespace Month {
constexpr int January = 1;
constexpr int February = 2;
constexpr int March = 3;
constexpr int September = 9;
constexpr int November = 11;
constexpr int December = 12;
}  // namespace Month

}  // namespace life
