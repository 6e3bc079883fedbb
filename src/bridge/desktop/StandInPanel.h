#pragma once

#include <string>

#include "framework/views/ViewContainer.h"

namespace bridge {

/// A panel over the whole game that stands in for one of a phone's own screens, and ends with that screen's status.
class StandInPanel : public framework::ViewContainer {
public:
    using ViewContainer::ViewContainer;

    virtual void show();

    runtime::Signal<const char*> answered;

protected:
    void answer(const char* status);
};

/// Stands in for a rewarded video: it counts down three seconds, unless it is closed first.
class AdvertPanel : public StandInPanel {
public:
    AdvertPanel();

    void show() override;

private:
    void tick();
    void render();

    int secondsLeft_ = 3;
};

/// Stands in for a store's purchase sheet, and charges nothing. It names no product: the store's own id means nothing
/// to a player.
class PurchasePanel : public StandInPanel {
public:
    PurchasePanel();
};

}  // namespace bridge
