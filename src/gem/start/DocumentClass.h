#pragma once

#include <optional>

#include "framework/data/XMLConfig.h"
#include "framework/gpu/StartupGpu.h"
#include "framework/world/TOQTimeline.h"

namespace gem {

/// The document of GV1.movie. On the stage it starts the GPU scene, loads the module's assets and opens the first
/// board. It builds no world: the module's views go into the host's.
class DocumentClass : public framework::TOQTimeline {
public:
    DocumentClass();

private:
    void onStage() override;

    // The steps of the start-up, each called when the one before is done.
    void loadConfiguration();
    void loadLibraries();
    void loadImages();
    void loadTexts();
    void onLoaded();
    std::function<void()> then(void (DocumentClass::*step)());

    std::shared_ptr<runtime::Clip> curtain_;
    std::optional<framework::StartupGpu> gpu_;
    std::optional<framework::LoaderXMLConfig> configuration_;
};

}  // namespace gem
