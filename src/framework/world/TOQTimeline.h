#pragma once

#include "framework/world/APITimelineCore.h"

namespace framework {

/// The base of each game module's document. The first one built becomes the world and gets the five layers; later
/// ones find them in place.
class TOQTimeline : public APITimelineCore {
public:
    TOQTimeline();
    ~TOQTimeline() override;

    /// The background-music toggle: 1 on, 2 off.
    int soundValue() const;
    /// Fades the background music in or out.
    void setSound(bool on);

    /// Hides what lies outside the design area, by a scroll rectangle.
    void addScrollRect();
    /// The same, by a mask.
    void addMaskWorld();
    /// Shows the frame rate over the world.
    void addFPS();
    /// On Android builds, stretches the stage to the screen without keeping its aspect.
    void addEXACT_FIT();

protected:
    /// The module's start-up. It runs once, on the first arrival, when the stage is recorded and the timer runs.
    virtual void onStage() {}

private:
    void toStage();

    runtime::Connection arrival_;
};

}  // namespace framework
