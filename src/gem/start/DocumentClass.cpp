/*
 * Runs the module's start-up as a chain of callbacks: GPU, configuration, libraries, images,
 * texts, then the first board. Each step starts one load and names the next step as its completion
 * handler, so the order is fixed by the code of the steps themselves. A curtain covers the screen
 * until the last step.
 */
#include "gem/start/DocumentClass.h"

#include "framework/events/EventCore.h"
#include "framework/events/TZEvent.h"
#include "framework/loading/MovieLibraryManage.h"
#include "framework/world/WorldManage.h"
#include "gem/start/GameAssetsManage.h"
#include "gem/start/Main.h"
#include "runtime/display/Stage.h"
#include "runtime/movie/SymbolDomain.h"

namespace gem {
namespace {

using framework::MovieLibraryManage;

constexpr char kConfiguration[] = "./assets/game1/xml/config.xml";
/// Covers the screen between the host's hiding and the first board.
constexpr char kCurtain[] = "GemCurtainUI";

}  // namespace

DocumentClass::DocumentClass() : curtain_(runtime::SymbolDomain::instance().makeClip(kCurtain)) {
    framework::WorldManage::setWH(runtime::Stage::kWidth, runtime::Stage::kHeight);
    addChild(curtain_);
}

// The window has fitted the stage to the screen already; a show mode would scale the host's world a second time.
void DocumentClass::onStage() {
    gpu_.emplace(*stage(), framework::StartupGpu::kFittedByWindow);
    gpu_->onStartup = then(&DocumentClass::loadConfiguration);
}

void DocumentClass::loadConfiguration() {
    // Captures nothing, so the copy kept by the shared MovieLibraryManage does not depend on this
    // document's life. That one copy serves all three library loads.
    const auto giveUp = [] { framework::EventCore::sendEvent(framework::TZEvent::kMiniGameFailed); };
    configuration_.emplace(kConfiguration, then(&DocumentClass::loadLibraries));
    configuration_->onErrorFun = giveUp;
    MovieLibraryManage::instance().onErrorFun = giveUp;
}

void DocumentClass::loadLibraries() {
    // The list of groups comes from the configuration, so it can be read only after that has
    // loaded.
    MovieLibraryManage::instance().init(framework::XMLConfig::instance().assest);
    MovieLibraryManage::instance().load(MovieLibraryManage::MOVIE1, then(&DocumentClass::loadImages));
}

void DocumentClass::loadImages() {
    MovieLibraryManage::instance().load(MovieLibraryManage::IMG1, then(&DocumentClass::loadTexts));
}

void DocumentClass::loadTexts() {
    // The items of this group are later read as text by GameAssetsManage::init(), unlike the
    // pictures of IMG1.
    MovieLibraryManage::instance().load(MovieLibraryManage::XML1, then(&DocumentClass::onLoaded),
                                        MovieLibraryManage::XML_TYPE);
}

void DocumentClass::onLoaded() {
    // The member is emptied as well, so the document keeps no reference to the removed curtain.
    std::exchange(curtain_, nullptr)->removeFromParent();
    // The textures must be registered before Main builds the first board, which shows them.
    GameAssetsManage::init();
    Main::instance().init();
}

// The loaders call back later, when the document may be gone, so each step is wrapped in its
// existence guard.
std::function<void()> DocumentClass::then(void (DocumentClass::*step)()) {
    return existence().guard([this, step] { (this->*step)(); });
}

}  // namespace gem
