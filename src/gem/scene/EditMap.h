#pragma once

#include <memory>

#include "gem/bases/ViewBody.h"

namespace gem {

/// The head-up display: level, score, target and best score, and the buttons to pause and to leave.
class EditMap : public ViewBody {
public:
    EditMap();

private:
    void showScores();
    void show(std::string_view part, int number);
};

/// The layer of a board that holds its head-up display.
class UILayer : public ViewBody {
public:
    const std::shared_ptr<EditMap> myEditMap = addView<EditMap>();
};

}  // namespace gem
