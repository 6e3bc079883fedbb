#pragma once

#include <string>
#include <vector>

#include "tests/support/GameDriver.h"
#include "tests/support/Player.h"

namespace gallery {

/// One chapter's visit to a freshly installed game, with a camera.
class Tour : public support::GameDriver, public support::Player {
public:
    /// Its pictures are called "<chapter>-<number>-<name>.png", in the folders "1x" and "2x" of `folder`.
    Tour(std::string folder, std::string chapter);

    /// A new life of this age that is healthy, rested and well off, and has no luck, good or bad.
    void beginLifeAt(int age, int month = 5);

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
    std::string folder_;
    std::string chapter_;
    int pictures_ = 0;
    std::vector<std::string> faults_;
};

}  // namespace gallery
