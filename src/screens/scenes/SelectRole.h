#pragma once

#include <memory>
#include <vector>

#include "screens/bases/ViewBody.h"

namespace screens {

/// One save slot: the summary of its life, and a tap that opens it or begins one.
class RoleItem : public ViewBody {
public:
    explicit RoleItem(int slot);

    void onPlay();

    const int id;

private:
    /// The new life has its name.
    static void onBuildRole();
    void showSummary();
};

/// The screen of the four save slots.
class SelectRole : public ViewBody {
public:
    SelectRole();

    /// Opens the slot that was played last, or the first when no life is saved; otherwise the player chooses.
    void onRunRole();

private:
    std::vector<std::shared_ptr<RoleItem>> slots_;
};

}  // namespace screens
