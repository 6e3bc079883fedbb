#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/GameDriver.h"
#include "tests/support/Player.h"
#include "tools/autoplay/Player.h"

namespace gallery {

/// The first of the people in her life who fits; throws when nobody does.
support::Person someone(const std::function<bool(const life::FriendParameter&)>& fits);
/// Whether somebody in her life fits.
bool hasSomeone(const std::function<bool(const life::FriendParameter&)>& fits);

/// One chapter's visit to a freshly installed game, with a camera.
class Tour : public support::GameDriver, public support::Player {
public:
    /// Its pictures are called "<chapter>-<number>-<name>.png", in the folders "1x" and "2x" of `folder`.
    Tour(std::string folder, std::string chapter);

    /// Goes on, at the status screen, with a life that a player of this strategy has lived month by month by the
    /// rules, from 18 up to the first month at whose start `reached` holds. From there on she has no luck, good or
    /// bad. Each life of the chapter is the one of the last seed that served, or else the next of `seeds` that reaches
    /// the state; when none does, it throws, naming the state by `what`, and goes on with the life before. A life in
    /// which `hopeless` comes to hold first is given up.
    void liveUntil(autoplay::Strategy strategy, const std::string& what, const std::function<bool()>& reached,
                   int seeds = kSeedsTried, const std::function<bool()>& hopeless = {});
    static constexpr int kSeedsTried = 6;

    /// The same up to this age and month.
    void liveTo(autoplay::Strategy strategy, int age, int month = 5);

    /// Saves the screen as it is now.
    void snap(const std::string& name);
    /// The same once the screen has come to rest.
    void shoot(const std::string& name);
    /// Shoots what has just been opened, and closes every window.
    void shootAndClose(const std::string& name);
    /// Shoots the open list from its first row until its last shows whole.
    void shootList(const std::string& name);

    /// Takes the first activity of the type that has no requirements, from the status screen and back.
    void takeUp(int activityType);

    /// The fields whose texts may be higher than their boxes: the diary, and the privacy policy.
    std::vector<std::string> scrolling{"txt1", "infoTxt"};

    int pictures() const { return pictures_; }
    /// What was wrong in the pictures, a line each.
    const std::vector<std::string>& faults() const { return faults_; }

private:
    /// Launches, and goes on with the life of the store.
    void goOn();

    std::string folder_;
    std::string chapter_;
    std::uint64_t seed_ = 1;
    int pictures_ = 0;
    std::vector<std::string> faults_;
};

}  // namespace gallery
