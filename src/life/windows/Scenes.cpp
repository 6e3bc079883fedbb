#include "life/windows/Scenes.h"

#include <stdexcept>

#include "runtime/core/RunScope.h"

namespace life {
namespace {

struct Registered {
    Scenes* scenes = nullptr;
};

/// Takes what is opened while no scene has a window layer, such as a purchase's box on the home screen.
class Nowhere final : public WindowLayer {
    void addBoyWin() override {}
    void addChildWin() override {}
    void addGameOverWin() override {}
    void addGameView() override {}
    void closeAllWindows() override {}
    void showToast(const std::string&) override {}
    void showList(std::shared_ptr<ListWindow>) override {}
    void showDialog(std::shared_ptr<YesNoDialog>) override {}
    void showWedding(std::shared_ptr<WeddingDialog>) override {}
    void showTapBox(std::shared_ptr<TapBox>) override {}
    void showTitledBox(std::shared_ptr<TitledBox>) override {}
};

}  // namespace

Scenes& Scenes::instance() {
    Scenes* scenes = runtime::runLong<Registered>().scenes;
    if (!scenes) throw std::logic_error("the rules need a scene controller, and none has been made");
    return *scenes;
}

Scenes::Scenes() : nowhere_(std::make_unique<Nowhere>()) { runtime::runLong<Registered>().scenes = this; }

Scenes::~Scenes() {
    Registered* registered = runtime::runLongIfAlive<Registered>();
    // A controller made later has already taken the entry, and the end of an older one must not
    // clear it.
    if (registered && registered->scenes == this) registered->scenes = nullptr;
}

WindowLayer& Scenes::windows() {
    // The lock ends with this call, so the reference lasts only as long as the scene keeps its
    // layer.
    const auto layer = layer_.lock();
    return layer ? *layer : *nowhere_;
}

void Scenes::enterScene(std::weak_ptr<WindowLayer> layer) {
    layer_ = std::move(layer);
    // Ends every watch handed out by stay() for the scene before.
    stay_.renew();
}

}  // namespace life
