#pragma once

#include "life/actions/ChildVisit.h"
#include "screens/people/PersonWin.h"

namespace screens {

/// The window of the child of the current menu row: how it is growing up, and what its mother can do with it.
class ChildWin : public PersonWin {
public:
    ChildWin();

private:
    void onInfo() override;

    life::ChildVisit visit_;
};

}  // namespace screens
