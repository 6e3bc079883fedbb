#pragma once

#include <map>
#include <vector>

#include "life/records/DataA.h"

namespace autoplay {

/// What one more point of each attribute is worth to the player at present, so that unlike activities can be compared.
/// An ordinary point of a skill is worth about 1.
class Wants {
public:
    /// Forgets all wants.
    void clear();
    /// The attribute is worth at least this much, until it reaches `enough`.
    void raise(int attribute, double worth, double enough = kNeverEnough);
    /// The same for each condition that is not yet met.
    void pursue(const life::DataList& conditions, double worth);

    double of(int attribute) const;
    /// What applying the list would be worth. Gains beyond an attribute's cap count for nothing.
    double worthOf(const life::DataList& effects) const;
    /// What one more run of the activity is worth for its own sake.
    double worthOfRunning(int activity) const;

private:
    static constexpr double kNeverEnough = 1e18;

    struct Want {
        double worth = 0;
        double room = 0;
    };

    std::vector<Want> wants_;
    std::map<int, double> runs_;
};

}  // namespace autoplay
