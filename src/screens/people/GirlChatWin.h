#pragma once

#include <cstddef>

#include "life/actions/FriendVisit.h"
#include "screens/bases/WinCore2.h"

namespace screens {

/// The chat quiz: the player picks one of two questions, and the friend answers it.
class GirlChatWin : public WinCore2 {
public:
    GirlChatWin();

private:
    /// A question that was not drawn has no button.
    void offer(std::size_t index, const char* button, const char* field);

    const life::ChatQuiz quiz_;
};

}  // namespace screens
