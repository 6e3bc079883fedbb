#pragma once

#include <cstdint>
#include <functional>

#include "tests/support/Dice.h"
#include "tests/support/LifeSetup.h"
#include "tests/support/Player.h"

namespace autoplay {
struct Offer;
}

namespace support {

/// What a CarefulPlayer wants of her life besides a home, a job and her health. Without either she stays single and
/// works for others.
struct Hopes {
    /// She courts a man until he proposes, marries him, and has children when they can afford them.
    bool family = false;
    /// She opens a business once she can spare the money, and plays its sale on the gem board each November.
    bool business = false;
};

/// Lives a life by taps. She reads the terms of what the menus offer, so she needs no row to be tuned in any one way:
/// she keeps a home and a job, looks after her health and mood, and tries out whatever else there is.
class CarefulPlayer : public Player {
public:
    CarefulPlayer(GameDriver& game, std::uint64_t seed, Hopes hopes = {})
        : Player(game), game_(game), dice_(seed), hopes_(hopes) {}

    /// From the status screen to the life-over window. From the age given on she only ends the months, and lets
    /// herself go.
    void liveToTheEnd(int caresUntil = kAlways);

    static constexpr int kAlways = 1000;

private:
    /// How much she wants an activity; she does not do it for 0 or less.
    using Liking = std::function<double(const autoplay::Offer&)>;

    bool isOver() const;
    void spendMonth();
    void doBest(const Liking& liking);
    void lookAround();
    /// Works towards what his proposal asks for, their relationship included.
    void court(const Person& man);
    void goOnDate(const Person& man);
    void haveAChild(const Person& husband);
    void holdWedding();
    /// Plays the gem board that is open to its end, and takes the money.
    void playTheSale();
    /// Answers what is open, down to the status screen or the life-over window.
    void answerAll();
    bool agrees();

    GameDriver& game_;
    Dice dice_;
    Hopes hopes_;
};

}  // namespace support
