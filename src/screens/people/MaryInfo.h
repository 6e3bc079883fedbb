#pragma once

#include "screens/bases/WinCore2.h"

namespace screens {

/// The chart of the current character's marriage: a bar of happiness for each year, the latest in view.
class MaryInfo : public WinCore2 {
public:
    static constexpr char NAME[] = "MaryInfoUI1";

    MaryInfo();

private:
    void addDrag();
};

/// One year's bar, which grows to its height with its value riding on top. A year without happiness stays empty.
class GXLineTxt : public ViewBody {
public:
    static constexpr char NAME[] = "GXLineTxtUI";

    /// Years count from 1.
    GXLineTxt(int year, int happiness);

private:
    void placeValue();
};

}  // namespace screens
