#pragma once

#include <string>

#include "gem/bases/ViewBody.h"

namespace gem {

/// The end window, whatever its skin. Of its ways out only "onBackMenu" hands the score to the host.
class GameOverCore : public ViewBody {
public:
    explicit GameOverCore(const std::string& skin);

    /// The board's score with its bonus.
    const int score;

private:
    /// Leaves the board, and then pays the host.
    static void handBack(int points);
    /// Asks the host for an advert whose reward is twice the score. Its button is always hidden.
    void onAD();
    void onSendScore();
    /// A skin need not have every button.
    void hideButton(std::string_view name);
};

}  // namespace gem
