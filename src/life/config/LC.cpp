/*
 * Builds the two texts of LC that depend on an argument: an amount behind its caption, and the
 * label of a field, found by walking a small table.
 */
#include "life/config/LC.h"

#include "runtime/core/Numbers.h"

namespace life {

std::string LC::getGold(Money amount) { return "获得存款:" + runtime::toText(amount); }

std::string LC::getLabel(std::string_view field) {
    // A new label needs a row here besides its constant. Names must match exactly, including case.
    constexpr std::pair<std::string_view, const char*> kLabels[] = {{"hp", hp},
                                                                    {"mp", mp},
                                                                    {"gx12", gx12},
                                                                    {"qmd", qmd},
                                                                    {"yh12", yh12},
                                                                    {"chenZhu", chenZhu},
                                                                    {"heroPowerRate", heroPowerRate}};
    for (const auto& [name, label] : kLabels) {
        if (name == field) return label;
    }
    // A field without a row keeps its own name.
    return std::string(field);
}

}  // namespace life
