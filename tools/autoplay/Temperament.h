#pragma once

#include "life/records/DataA.h"
#include "tools/autoplay/Player.h"

namespace autoplay {

/// What one careful player wants from her life. It is drawn once, so that the lives of one strategy still differ.
struct Temperament {
    explicit Temperament(Strategy strategy);

    bool ambitious;
    /// How much she minds spending, and how much she cares for parents and friends; both about 1 to 3.
    double thrift;
    double warmth;
    /// The share of her pay that a finer home is worth to her for its own sake, per tenth of its factor.
    double loveOfComfort;
    /// The share of advert offers that she takes up.
    double patienceForAdverts;
    /// The jobs and businesses that she means to hold, in order.
    life::IdList careerPlan;
    /// The man whom she hopes to marry, or 0 for none; and the age from which another will do.
    int dreamHusband = 0;
    int settlesAt;
    /// She takes her first husband for granted.
    bool neglectsMarriage;
    int childrenWanted;
    double weddingBudget;
    /// The conditions of a few achievements that she has set her heart on.
    life::DataList dreams;
};

}  // namespace autoplay
