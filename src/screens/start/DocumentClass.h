#pragma once

#include <memory>

#include "framework/world/TOQTimeline.h"

namespace framework {
class LoadingV2;
}

namespace screens {

/// The main module's document. It sets the build's switches, loads the libraries behind a loading screen, opens the
/// workbook and starts the game.
class DocumentClass : public framework::TOQTimeline {
public:
    DocumentClass();

private:
    void onStage() override;
    void onLibrariesLoaded();

    std::shared_ptr<framework::LoadingV2> myLoadingV2;
};

}  // namespace screens
